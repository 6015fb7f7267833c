/*
 * Shows option buttons beside the driver as event channels announce them, and passes clicks on to
 * other windows through channels of its own. The first offer opens the window, which moves the
 * canvas to suit the current car, and later offers add their button to it. Closing hides all the
 * buttons, so the next opening starts with none from the last.
 */
#include "kelmor/car/DriverOptionWindow.h"

#include "engine/reflect/Type.h"
#include "engine/scene/Transform.h"
#include "engine/ui/widgets/Button.h"
#include "kelmor/car/CarManager.h"
#include "kelmor/car/CarSO.h"
#include "kelmor/car/RigCar.h"
#include "kelmor/gameplay/GameManager.h"
#include "orvex/channel/BaseEventChannelSO.h"
#include "orvex/utility/Utils.h"

namespace Kelmor {

void DriverOptionPositionSetting::Describe(Engine::Type<DriverOptionPositionSetting>& type) {
    type.Field("driverPosition", &DriverOptionPositionSetting::driverPosition)
        .Required("canvasPosition", &DriverOptionPositionSetting::canvasPosition);
}

ENGINE_REGISTER(DriverOptionWindow);

void DriverOptionWindow::Describe(Engine::Type<DriverOptionWindow>& type) {
    type.Base<BaseWindow>()
        .Required("showDocumentButton", &DriverOptionWindow::showDocumentButton)
        .Required("detainButton", &DriverOptionWindow::detainButton)
        .Required("showTrunkButton", &DriverOptionWindow::showTrunkButton)
        .Field("positionSettings", &DriverOptionWindow::positionSettings)
        .Field("trunkItemFoundChannel", &DriverOptionWindow::trunkItemFoundChannel)
        .Field("showDetainOptionChannel", &DriverOptionWindow::showDetainOptionChannel)
        .Field("forceCloseChannelList", &DriverOptionWindow::forceCloseChannelList)
        .Field("openDocumentWindowChannel", &DriverOptionWindow::openDocumentWindowChannel)
        .Field("openContrabandWindowChannel", &DriverOptionWindow::openContrabandWindowChannel)
        .Field("autoCloseDelay", &DriverOptionWindow::autoCloseDelay);
}

// Connects the channels, which are optional and skipped when unset, and the click handlers of the
// document and trunk buttons. The detain button gets no handler here and is only shown and hidden.
void DriverOptionWindow::OnInitialize() {
    if (trunkItemFoundChannel)
        trunkItemFoundChannel->RegisterListener({this, &DriverOptionWindow::ShowOpenTrunkOption});
    if (showDetainOptionChannel)
        showDetainOptionChannel->RegisterListener({this, &DriverOptionWindow::ShowDetainOption});
    for (const auto& channel : forceCloseChannelList) {
        if (channel) channel->RegisterListener({this, &DriverOptionWindow::ForceCloseWindow});
    }
    showDocumentButton->onClick.AddListener({this, &DriverOptionWindow::ShowDocument});
    showTrunkButton->onClick.AddListener({this, &DriverOptionWindow::ShowTrunk});

    // The window starts hidden, at zero scale and without options, whatever state the scene left
    // it in.
    canvas->SetActive(false);
    canvas->GetTransform().SetLocalScale({0, 0});
    DisableAllOptionButtons();
}

void DriverOptionWindow::OnOpenWindow() {
    // With no place for this car, the canvas stays where it was. World coordinates let the place
    // and the canvas have different parents.
    if (const Engine::Transform* place = GetCanvasPosition())
        canvas->GetTransform().SetWorldPosition(place->WorldPosition());
}

void DriverOptionWindow::Offer(Engine::Button& option) {
    // Opens only when closed, so a detain offer that follows a trunk offer leaves both buttons
    // showing.
    if (!IsOpened()) OpenWindow(nullptr, nullptr, true);
    option.GetObject().SetActive(true);
}

void DriverOptionWindow::ForceCloseWindow() {
    // Each event starts a wait of its own, and an option offered meanwhile does not put the
    // closing off.
    StartRoutine(Orvex::Utils::WaitRoutine(autoCloseDelay, {this, [this] { CloseWindow(true); }}));
}

void DriverOptionWindow::ShowDocument() {
    if (openDocumentWindowChannel) openDocumentWindowChannel->RaiseEvent();
    // Choosing the documents ends the options, whereas `ShowTrunk` leaves the window open.
    CloseWindow();
}

void DriverOptionWindow::ShowTrunk() {
    if (openContrabandWindowChannel) openContrabandWindowChannel->RaiseEvent();
}

// Used both at the start and at each closing, so a new button has to be added to this list or it
// will outlast the window's options.
void DriverOptionWindow::DisableAllOptionButtons() {
    for (const auto& option : {showDocumentButton, detainButton, showTrunkButton}) option->GetObject().SetActive(false);
}

const Engine::Transform* DriverOptionWindow::GetCanvasPosition() const {
    const GameManager* gameManager = GameManager::FindInstance();
    // The car is looked up afresh at each opening, since the place depends on the model now at
    // hand.
    const RigCar* car = gameManager ? gameManager->carManager->CurrentCar() : nullptr;
    if (!car) return nullptr;
    for (const DriverOptionPositionSetting& setting : positionSettings) {
        // The first setting for the seat height wins, so a later duplicate has no effect.
        if (setting.driverPosition == car->GetCarSO()->dialogBallonType) return setting.canvasPosition.Get();
    }
    return nullptr;
}

}  // namespace Kelmor
