/*
 * Dresses and animates the people in a car and controls whether the driver can be pressed.
 * `Initialize` sets up both seats for a visit, and the hand and fade methods then act on the
 * driver alone. Every change to pressing goes through `SetActiveInteractable`, whether it comes
 * from a channel, an action or this class.
 */
#include "kelmor/car/DriverVehicle.h"

#include "engine/animation/Animator.h"
#include "engine/reflect/Type.h"
#include "kelmor/car/DriverSO.h"
#include "kelmor/environment/interactable/BaseInteractableObject.h"
#include "orvex/channel/BoolEventChannelSO.h"
#include "orvex/rig/RigAnimatorDisplay.h"
#include "orvex/utility/Utils.h"

namespace Kelmor {

ENGINE_REGISTER(DriverVehicle);

void DriverVehicle::Describe(Engine::Type<DriverVehicle>& type) {
    type.Required("driverDisplay", &DriverVehicle::driverDisplay)
        .Required("passengerDisplay", &DriverVehicle::passengerDisplay)
        .Required("driverAnimator", &DriverVehicle::driverAnimator)
        .Field("delayActiveInteractable", &DriverVehicle::delayActiveInteractable)
        .Required("interactableObject", &DriverVehicle::interactableObject)
        .Field("disableInteractableChannelList", &DriverVehicle::disableInteractableChannelList)
        .Field("setActiveDriverChannel", &DriverVehicle::setActiveDriverChannel)
        .Action("SetDriverExpression", &DriverVehicle::SetDriverExpression)
        .Action("SetActiveInteractable", &DriverVehicle::SetActiveInteractable)
        .Action("EnableInteractable", &DriverVehicle::EnableInteractable)
        .Action("DisableInteractable", &DriverVehicle::DisableInteractable);
}

void DriverVehicle::OnCreated() {
    // Each entry in this list must be set, while `setActiveDriverChannel` may be left empty.
    for (const auto& channel : disableInteractableChannelList)
        channel->RegisterListener({this, &DriverVehicle::DisableInteractable});
    if (setActiveDriverChannel)
        setActiveDriverChannel->RegisterListener({this, &DriverVehicle::TrySetActiveInteractable});
}

void DriverVehicle::Initialize(DriverSO& driver, DriverSO* passenger) {
    ChangeDriver(driver);
    // Stored even when null, so that a passenger from an earlier call is not reported for this
    // one.
    passengerSO = passenger;
    if (passenger) passengerDisplay->Initialize(passenger->GetCharacterSkin(), "Idle");
    // An empty seat is hidden rather than cleared, and its display keeps whatever look it had.
    passengerDisplay->GetObject().SetActive(passenger != nullptr);
    // A newly set up driver cannot be pressed until something calls `SetActiveInteractable(true)`.
    DisableInteractable();
}

// Leaves the passenger and the pressing state alone. Each call asks for a new skin, so passing the
// same driver again may still change the look.
void DriverVehicle::ChangeDriver(DriverSO& driver) {
    driverSO = &driver;
    driverDisplay->Initialize(driver.GetCharacterSkin(), "Idle");
}

// Works without a passenger too, since the display itself is required and only its object is
// switched off.
Engine::Transform& DriverVehicle::PassengerTransform() const {
    return passengerDisplay->GetTransform();
}

void DriverVehicle::DriverHandOut() {
    driverAnimator->SetTrigger("ReachTollGate");
    StartRoutine(Orvex::Utils::WaitRoutine(delayActiveInteractable, {this, &DriverVehicle::DisableInteractable}));
}

void DriverVehicle::DriverHandIn() {
    driverAnimator->SetTrigger("ExitTollGate");
    // Pressing stops at once, without waiting for the animation to finish.
    DisableInteractable();
}

void DriverVehicle::SetDriverExpression(const std::string& expression) {
    driverDisplay->SetExpression(expression);
}

void DriverVehicle::SetActiveInteractable(bool isActive) {
    interactableObject->SetActive(isActive);
}

void DriverVehicle::FadeDriver(float from, float to, float duration, Engine::Ease easeType) {
    // Sets the starting alpha first, so the fade does not depend on what an earlier one left: a
    // fade-in jumps to 0 and then rises to 1 over `duration`.
    driverDisplay->SetAlpha(from);
    driverDisplay->TweenFade(to, duration).SetEase(easeType);
}

}  // namespace Kelmor
