/*
 * Dresses a car for a visit and plays its movements. Initialize sets the skins, fills in the plate
 * and then adds the decorations of the model, the driver, the passenger and the visit. A movement
 * stores its callback, may set a trigger on the animator, and waits in a routine for the clip to
 * end; FinishAnimation then stops the routines and calls back. The preview methods dress the body
 * in much the same way, with previewSkin in place of a visit.
 */
#include "kelmor/car/RigCar.h"

#include <algorithm>

#include "engine/animation/Animator.h"
#include "engine/reflect/Type.h"
#include "engine/rig/Rig.h"
#include "engine/rig/RigDefinition.h"
#include "kelmor/car/CarPlate.h"
#include "kelmor/car/CarPlateTypeSO.h"
#include "kelmor/car/CarSO.h"
#include "kelmor/car/DriverSO.h"
#include "kelmor/car/DriverVehicle.h"
#include "kelmor/car/PropsCarSO.h"
#include "kelmor/gameplay/configuration/DriverConfigurationSO.h"
#include "kelmor/gameplay/visit/PaymentData.h"
#include "kelmor/offense/data/OddEvenPolicyOffenseData.h"
#include "kelmor/offense/data/PlateOffenseData.h"

namespace Kelmor {

namespace {

constexpr std::string_view DRIVE_OUT_TRIGGER = "DriveOut";
constexpr std::string_view REVERSE_TRIGGER = "Reverse";

// An odd-even offence goes before a plate offence when the visit has both, since the plate is
// given only one.
const OffenseData* PlateOffenseOf(const PaymentData& visit) {
    if (const auto oddEven = visit.GetOffense<OddEvenPolicyOffenseData>()) return oddEven.get();
    return visit.GetOffense<PlateOffenseData>().get();
}

}  // namespace

ENGINE_REGISTER(RigCar);

void RigCar::Describe(Engine::Type<RigCar>& type) {
    type.Required("backSkeletonAnimator", &RigCar::backSkeletonAnimator)
        .Required("driverVehicle", &RigCar::driverVehicle)
        .Required("plate", &RigCar::plate)
        .Required("carAnimator", &RigCar::carAnimator)
        .Required("smokeTransform", &RigCar::smokeTransform)
        .Required("propsParent", &RigCar::propsParent)
        .Field("skinPlatePositionList", &RigCar::skinPlatePositionList)
        .Field("skinDriverPositionList", &RigCar::skinDriverPositionList)
        .Field("skinPassengerPositionList", &RigCar::skinPassengerPositionList)
        .Field("smokePositionList", &RigCar::smokePositionList)
        .Field("previewSkin", &RigCar::previewSkin)
        .Action("FinishAnimation", &RigCar::FinishAnimation)
        .Action("SetPreviewEditorSkin", &RigCar::SetPreviewEditorSkin);
}

void RigCar::Initialize(const PaymentData& paymentData) {
    SetSkins(*paymentData.carSO, *paymentData.driverSO, paymentData.passengerSO.Get());
    SetPlateSprite(paymentData.carPlateType->GetPlateSprite());
    SetPlateNumber(paymentData.carPlateNumber, PlateOffenseOf(paymentData));

    // SetSkins must have run by now, as the decorations are chosen by carSO and posed by its skin.
    // Old ones go once, here; each call below passes false, or it would wipe out what the one
    // before had added.
    RemoveProps();
    SetProps(carSO->propsCarSOList, false);
    SetProps(driverSO->propsCarSOList, false);
    if (passengerSO) SetProps(passengerSO->propsCarSOList, false);
    SetProps(paymentData.extraProps, false);
}

void RigCar::SetSkins(CarSO& car, DriverSO& driver, DriverSO* passenger) {
    carSO = &car;
    driverSO = &driver;
    passengerSO = passenger;
    SetBodySkin(car.backCarSkin);
    SetCustomPositionBasedOnSkin(car.backCarSkin);
    driverVehicle->Initialize(driver, passenger);
}

void RigCar::SetBodySkin(const std::string& skin) {
    const Engine::RigDefinition* body = BackSkeletonDataAsset();
    // A skin that the rig does not define is passed over and the body keeps the one it has. The
    // object is switched on either way.
    if (body && body->FindSkin(skin)) {
        backSkeletonAnimator->SetInitialSkin(skin);
        backSkeletonAnimator->Reinitialize();
    }
    backSkeletonAnimator->GetObject().SetActive(true);
}

void RigCar::SetCustomPositionBasedOnSkin(std::string_view skin) {
    const auto place = [skin](Engine::Transform& transform, const Anchors& anchors) {
        const auto match =
            std::ranges::find_if(anchors, [skin](const auto& at) { return HasSkinPrefix(skin, at.key); });
        // Without a match the part stays where it is; there is no return to a default position.
        if (match != anchors.end()) transform.SetLocalPosition(match->value);
    };
    place(plate->GetTransform(), skinPlatePositionList);
    place(driverVehicle->GetTransform(), skinDriverPositionList);
    place(driverVehicle->PassengerTransform(), skinPassengerPositionList);
    place(*smokeTransform, smokePositionList);
}

DriverVehicle& RigCar::GetDriverVehicle() const {
    return *driverVehicle;
}

const Engine::RigDefinition* RigCar::BackSkeletonDataAsset() const {
    return backSkeletonAnimator ? backSkeletonAnimator->Definition() : nullptr;
}

void RigCar::SetPlateSprite(Engine::Sprite* sprite) {
    plate->SetPlateSprite(sprite);
}

void RigCar::SetPlateNumber(std::string plateNumber, const OffenseData* offenseData) {
    plate->SetPlateNumber(std::move(plateNumber), offenseData);
}

void RigCar::SetPlate(bool showPlate, const CarPlateTypeSO& plateTypeSO, std::string plateNumber) {
    plate->GetObject().SetActive(showPlate);
    SetPlateSprite(plateTypeSO.GetPlateSprite());
    SetPlateNumber(std::move(plateNumber), nullptr);
}

void RigCar::SetProps(std::span<const Engine::Ref<PropsCarSO>> propsCarSOList, bool removeLastProps) {
    // Only an empty outer list spares the old decorations. A list whose sets turn out to hold
    // nothing still clears them.
    if (removeLastProps && !propsCarSOList.empty()) RemoveProps();
    for (const auto& propsCarSO : propsCarSOList) SetProps(propsCarSO->GetProps(carSO), false);
}

void RigCar::SetProps(const std::vector<Engine::Template<PropsCar>>& propsCarList, bool removeLastProps) {
    if (removeLastProps && !propsCarList.empty()) RemoveProps();
    for (const auto& propsCar : propsCarList) SetProps(propsCar, false);
}

void RigCar::SetProps(const Engine::Template<PropsCar>& propsCar, bool removeLastProps) {
    if (!propsCar) return;
    if (removeLastProps) RemoveProps();
    PropsCar& copy = propsCar.Instantiate(&*propsParent);
    activePropsCars.emplace_back(&copy);
    // With no carSO, as in a preview, the pose comes from previewSkin. The copy also learns its
    // car here, which spares SaveProps a search through the parents.
    copy.ApplyProps(carSO ? carSO->backCarSkin : previewSkin, *this);
}

void RigCar::RemoveProps() {
    // Searches the parent object and not activePropsCars, so a decoration that got there some
    // other way goes too.
    for (PropsCar* props : propsParent->GetComponentsInChildren<PropsCar>(Engine::Search::IncludeInactive))
        props->GetObject().Destroy();
    activePropsCars.clear();
}

void RigCar::DriveOut(Engine::Callback<> onFinish, bool driverHandIn) {
    if (!driverHandIn) return TriggerCarAnimation(DRIVE_OUT_TRIGGER, std::move(onFinish));
    StartRoutine(LeanInThenMove(DRIVE_OUT_TRIGGER, std::move(onFinish)));
}

void RigCar::TurnAround(Engine::Callback<> onFinish) {
    StartRoutine(LeanInThenMove(REVERSE_TRIGGER, std::move(onFinish)));
}

// The trigger is a view that is read after the wait, so callers must pass text that outlives the
// routine, as the two constants above do.
Engine::Routine RigCar::LeanInThenMove(std::string_view trigger, Engine::Callback<> onFinish) {
    driverVehicle->DriverHandIn();
    co_await Engine::Wait::Seconds(DriverConfigurationSO::Instance().waitDriveLeanInTime);
    TriggerCarAnimation(trigger, onFinish);
}

void RigCar::TriggerCarAnimation(std::string_view trigger, Engine::Callback<> onFinish) {
    onFinishAnimation = std::move(onFinish);
    // With NO_TRIGGER, which DriveIn passes, the animator gets no signal, but the end of a clip is
    // awaited all the same.
    if (trigger != NO_TRIGGER) carAnimator->SetTrigger(trigger);
    StartRoutine(WaitForMovement());
}

Engine::Routine RigCar::WaitForMovement() {
    // Just after a trigger the old clip may still be current, and already played to its end. So
    // the movement counts as over only when another clip is current, no transition is running and
    // the normalized time has reached 1.
    const Engine::AnimationClip* clipBefore = carAnimator->CurrentClip();
    do {
        co_await Engine::Wait::NextFrame();
    } while (carAnimator->CurrentClip() == clipBefore || carAnimator->IsInTransition() ||
             carAnimator->NormalizedTime() < 1);
    FinishAnimation();
}

void RigCar::FinishAnimation() {
    // Ends the wait if the clip's event came first, and with it any other routine of this car,
    // such as a lean-in.
    StopAllRoutines();
    // Spent before it runs: both the clip's event and the wait may end one movement.
    std::exchange(onFinishAnimation, nullptr)();
}

void RigCar::DriverHandOut() {
    driverVehicle->DriverHandOut();
}

void RigCar::SetAnimatorSpeed(float speed) {
    carAnimator->SetSpeed(speed);
}

void RigCar::SetPreviewCar(CarSO* car, const PropsCarSO* propsCarSO, bool removeLastProps) {
    if (!car) return;
    // Set first, because SetPreviewEditorSkin reads it, and so does SetProps when there is no
    // carSO.
    previewSkin = car->backCarSkin;
    SetPreviewEditorSkin();
    SetProps(car->propsCarSOList, removeLastProps);
    if (propsCarSO) SetProps(propsCarSO->GetProps(car), false);
}

void RigCar::SetPreviewEditorSkin() {
    if (previewSkin.empty()) return;
    SetBodySkin(previewSkin);
    SetCustomPositionBasedOnSkin(previewSkin);
}

}  // namespace Kelmor
