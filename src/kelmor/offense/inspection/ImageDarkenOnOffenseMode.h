#pragma once

#include <vector>

#include "engine/core/Math.h"
#include "engine/reflect/WiredEvent.h"
#include "engine/scene/Component.h"
#include "kelmor/offense/inspection/CheckingType.h"

namespace Engine {
class Graphic;
}  // namespace Engine

namespace Orvex {
class BoolEventChannelSO;
}  // namespace Orvex

namespace Kelmor {

/// A picture and its two colours. Content writes "[image, normal, darkened]".
struct ImageDarkenData {
    static void Describe(Engine::Type<ImageDarkenData>& type);

    /// For authoring: both colours become the one that the picture has now.
    void LoadColor();

    Engine::Ref<Engine::Graphic> image;
    Engine::Color normalColor, darkenColor;
};

/// Dims pictures while the player inspects, so that what can be tapped stands out.
class ImageDarkenOnOffenseMode : public Engine::Component {
public:
    static void Describe(Engine::Type<ImageDarkenOnOffenseMode>& type);

    void ApplyEffect(bool isActive);
    /// For authoring: lists every picture below it, hidden ones too, in its present colour.
    void LoadAllImageOnChild();

protected:
    void OnCreated() override;
    void OnEnabled() override;
    void OnDestroyed() override;

private:
    void FollowMode();

    Engine::Ref<Orvex::BoolEventChannelSO> onSetActiveOffenseChannel, onSetActiveDocumentChannel;
    CheckingType checkingType = CheckingType::All;
    std::vector<ImageDarkenData> imageDarkenDataList;
    Engine::WiredEvent onDarkenImageEvent, onNormalImageEvent;

    bool hasDarkenImage = false;  // Either look has been applied.
};

}  // namespace Kelmor
