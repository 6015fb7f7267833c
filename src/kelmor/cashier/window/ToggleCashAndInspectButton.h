#pragma once

#include <vector>

#include "engine/core/Math.h"
#include "engine/scene/Component.h"

namespace Engine {
class Button;
}  // namespace Engine

namespace Orvex {
class BaseEventChannelSO;
}  // namespace Orvex

namespace Kelmor {

class GuideSO;
class OffenseToggleUI;

/// The keys that switch between the cash desk and inspecting. They ride on the desk while it is open, and on the frame
/// while it is shut. Content puts them where they sit on the desk, under a parent that is active from the start.
class ToggleCashAndInspectButton : public Engine::Component {
public:
    static void Describe(Engine::Type<ToggleCashAndInspectButton>& type);

    void SetParentToCashWindow() const;
    void SetParentToCheckModeFrame() const;
    void SetActiveToggleCashButton(bool isActive);
    void SetActiveInspectButton(const std::vector<Engine::Ref<GuideSO>>& guideList) const;
    void OnToggleCashClick() const;

protected:
    void OnCreated() override;
    void OnStarted() override;

private:
    Engine::Ref<OffenseToggleUI> offenseToggleUI;
    Engine::Ref<Engine::Button> toggleCashButton, showHideButton;
    Engine::Ref<Orvex::BaseEventChannelSO> onToggleCashClickChannel;
    Engine::Ref<Engine::Object> checkModeFrameParent, cashWindowParent;
    bool isToggleCashButtonActive = false;

    Engine::Vec2 positionOnCashier, positionOnFrame;  // Anchored.
    bool hasInitialize = false;
};

}  // namespace Kelmor
