#pragma once

#include <vector>

#include "kelmor/dialog_system/balloon/DialogBallonType.h"
#include "kelmor/ui/window/BaseWindow.h"

namespace Kelmor {

/// Where the options go for one seat height.
struct DriverOptionPositionSetting {
    static void Describe(Engine::Type<DriverOptionPositionSetting>& type);

    DialogBallonType driverPosition = DialogBallonType::LowDriver;
    Engine::Ref<Engine::Transform> canvasPosition;
};

/// The few buttons beside the driver. Each comes when it is offered, and they stay until the window closes.
class DriverOptionWindow : public BaseWindow {
public:
    static void Describe(Engine::Type<DriverOptionWindow>& type);

    void ShowOpenTrunkOption() { Offer(*showTrunkButton); }
    void ShowDetainOption() { Offer(*detainButton); }
    /// After `autoCloseDelay`.
    void ForceCloseWindow();

    void ShowDocument();
    void ShowTrunk();

private:
    void OnInitialize() override;
    void OnOpenWindow() override;
    void OnCloseWindow() override { DisableAllOptionButtons(); }

    void Offer(Engine::Button& option);
    void DisableAllOptionButtons();
    /// None without a car, or without a setting for its seat height.
    const Engine::Transform* GetCanvasPosition() const;

    Engine::Ref<Engine::Button> showDocumentButton, detainButton, showTrunkButton;
    std::vector<DriverOptionPositionSetting> positionSettings;
    Engine::Ref<Orvex::BaseEventChannelSO> trunkItemFoundChannel, showDetainOptionChannel;
    std::vector<Engine::Ref<Orvex::BaseEventChannelSO>> forceCloseChannelList;
    Engine::Ref<Orvex::BaseEventChannelSO> openDocumentWindowChannel, openContrabandWindowChannel;
    float autoCloseDelay = 0;  // seconds
};

}  // namespace Kelmor
