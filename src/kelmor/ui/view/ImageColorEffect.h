#pragma once

#include <vector>

#include "engine/core/Math.h"
#include "engine/reflect/WiredEvent.h"
#include "engine/scene/Component.h"

namespace Engine {
class Graphic;
}  // namespace Engine

namespace Kelmor {

/// A picture and its two colours. Content writes `[picture, normal colour, effect colour]`, or the fields by name.
struct ImageEffectData {
    static void Describe(Engine::Type<ImageEffectData>& type);

    void Apply(bool isActive) const;

    Engine::Ref<Engine::Graphic> sprite;
    Engine::Color normalColor;
    Engine::Color effectColor;
};

/// Switches pictures under a canvas between their normal colours and those of an effect.
class ImageColorEffect : public Engine::Component {
public:
    static void Describe(Engine::Type<ImageColorEffect>& type);

    void ApplyColorEffect(bool isActive) const;

private:
    std::vector<ImageEffectData> imageEffectDataList;
    Engine::WiredEvent onEffectImageEvent, onNormalImageEvent;
};

}  // namespace Kelmor
