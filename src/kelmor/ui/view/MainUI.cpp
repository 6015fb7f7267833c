/*
 * Shows the number and the amount of a car whenever either of two channels reports one, and turns
 * two actions into events on two other channels. It listens only while enabled. Letting the car in
 * also empties both texts; denying it leaves them as they are, so the car stays on display.
 */
#include "kelmor/ui/view/MainUI.h"

#include "engine/localization/NumberText.h"
#include "engine/reflect/Type.h"
#include "engine/text/Text.h"
#include "kelmor/car/CarDataEventChannelSO.h"
#include "orvex/channel/VoidEventChannelSO.h"

namespace Kelmor {

ENGINE_REGISTER(MainUI);

void MainUI::Describe(Engine::Type<MainUI>& type) {
    type.Required("vehicleNumberText", &MainUI::vehicleNumberText)
        .Required("paymentAmountText", &MainUI::paymentAmountText)
        .Required("OnCarStopChannel", &MainUI::OnCarStopChannel)
        .Required("OnGiveChangeChannel", &MainUI::OnGiveChangeChannel)
        .Required("OnOpenGateChannel", &MainUI::OnOpenGateChannel)
        .Required("OnDenyChannel", &MainUI::OnDenyChannel)
        .Action("LetCarIn", &MainUI::LetCarIn)
        .Action("DontLetCarIn", &MainUI::DontLetCarIn);
}

void MainUI::LetCarIn() const {
    OnOpenGateChannel->RaiseEvent();
    vehicleNumberText->SetText("");
    paymentAmountText->SetText("");
}

void MainUI::DontLetCarIn() const {
    OnDenyChannel->RaiseEvent();
}

void MainUI::OnEnabled() {
    OnCarStopChannel->RegisterListener({this, &MainUI::ShowCar});
    OnGiveChangeChannel->RegisterListener({this, &MainUI::ShowCar});
}

// Mirrors OnEnabled pair for pair, so that enabling again does not register ShowCar a second time.
void MainUI::OnDisabled() {
    OnCarStopChannel->RemoveListener({this, &MainUI::ShowCar});
    OnGiveChangeChannel->RemoveListener({this, &MainUI::ShowCar});
}

// Replaces both texts together, so the number and the amount shown belong to the same car.
void MainUI::ShowCar(const CarData& car) const {
    vehicleNumberText->SetText(car.vehicleNumber);
    paymentAmountText->SetText("Rp " + Engine::NumberText::General(car.paymentAmount));
}

}  // namespace Kelmor
