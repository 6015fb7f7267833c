#pragma once

#include <vector>

#include "engine/scene/Component.h"

namespace Engine {
class CanvasGroup;
}  // namespace Engine

namespace Orvex {
class BoolEventChannelSO;
}  // namespace Orvex

namespace Kelmor {

/// Makes parts of the desk see-through while a channel says so, to let the player get at what lies under them.
class CashWindowShowHideResponse : public Engine::Component {
public:
    static void Describe(Engine::Type<CashWindowShowHideResponse>& type);

    void ToggleTransparent(bool isShow) const;

protected:
    void OnCreated() override;
    void OnDestroyed() override;

private:
    std::vector<Engine::Ref<Engine::CanvasGroup>> canvasToShowHide;
    Engine::Ref<Orvex::BoolEventChannelSO> showHideChannel;
    float solidAlpha = 1;
    float transparentAlpha = 0;
    bool ignoreRaycastOnTransparent = true;
};

}  // namespace Kelmor
