/*
 * Plays the scanning pose for a car. A trigger channel leads to `PlayAnimation`, which places and
 * scales each figure for the car, switches the animator's object on and announces the start.
 * `FinishAnimation` switches it off and announces the end. `isPlaying` spans the time between the
 * two, so scans can't overlap. Where a figure goes comes from its settings, looked up by model
 * first and by vehicle type second.
 */
#include "kelmor/contraband/MaraScanningObject.h"

#include "engine/animation/Animator.h"
#include "engine/reflect/Type.h"
#include "engine/scene/Transform.h"
#include "kelmor/car/CarManager.h"
#include "kelmor/car/CarSO.h"
#include "kelmor/car/CarTypeSO.h"
#include "kelmor/car/RigCar.h"
#include "kelmor/gameplay/GameManager.h"
#include "orvex/channel/BaseEventChannelSO.h"

namespace Kelmor {

namespace {

// The model list is searched in full before the type list, and in both the first match wins. If a
// car's model is listed with (2, 2) and its type with (1, 1), the result is (2, 2); a later
// duplicate entry has no effect.
Engine::Vec2 ValueFor(CarSO& car, const MaraScanningSettings::PerModel& perModel,
                      const MaraScanningSettings::PerType& perType, Engine::Vec2 otherwise) {
    for (const auto& record : perModel) {
        if (record.Contains(&car)) return record.value;
    }
    for (const auto& [type, value] : perType) {
        if (type == car.carType) return value;
    }
    return otherwise;
}

}  // namespace

void MaraScanningSettings::Describe(Engine::Type<MaraScanningSettings>& type) {
    type.Required("maraTransform", &MaraScanningSettings::maraTransform)
        .Field("positionPerTypeList", &MaraScanningSettings::positionPerTypeList)
        .Field("scalePerTypeList", &MaraScanningSettings::scalePerTypeList)
        .Field("overridePositionList", &MaraScanningSettings::overridePositionList)
        .Field("overrideScaleList", &MaraScanningSettings::overrideScaleList);
}

void MaraScanningSettings::HideMara() const {
    maraTransform->GetObject().SetActive(false);
}

void MaraScanningSettings::ApplyPosition(CarSO& carSO) const {
    // The present position serves as the fallback, so a car without an entry writes the same value
    // back. That is the position the last listed car gave the figure, if there was one.
    maraTransform->SetLocalPosition(
        ValueFor(carSO, overridePositionList, positionPerTypeList, maraTransform->LocalPosition()));
}

void MaraScanningSettings::ApplyScale(CarSO& carSO) const {
    maraTransform->SetLocalScale(ValueFor(carSO, overrideScaleList, scalePerTypeList, maraTransform->LocalScale()));
}

ENGINE_REGISTER(MaraScanningObject);

void MaraScanningObject::Describe(Engine::Type<MaraScanningObject>& type) {
    type.Required("animator", &MaraScanningObject::animator)
        .Required("onGameManagerIntializeChannel", &MaraScanningObject::onGameManagerIntializeChannel)
        .Required("triggerAnimationChannel", &MaraScanningObject::triggerAnimationChannel)
        .Required("onStartAnimationChannel", &MaraScanningObject::onStartAnimationChannel)
        .Required("onFinishAnimationChannel", &MaraScanningObject::onFinishAnimationChannel)
        .Field("maraScanningSettingsList", &MaraScanningObject::maraScanningSettingsList)
        .Action("FinishAnimation", &MaraScanningObject::FinishAnimation);
}

void MaraScanningObject::OnCreated() {
    onGameManagerIntializeChannel->RegisterListener({this, &MaraScanningObject::Intialize});
    // A lambda picks the overload without parameters; naming the overloaded method alone would not
    // say which one is meant.
    triggerAnimationChannel->RegisterListener({this, [this] { PlayAnimation(); }});
}

void MaraScanningObject::Intialize() {
    // Until this has run, `gameManager` is empty and the trigger does nothing.
    gameManager = GameManager::FindInstance();
}

void MaraScanningObject::PlayAnimation() {
    const RigCar* car = gameManager ? gameManager->carManager->CurrentCar() : nullptr;
    // Without a car nothing starts, so neither the start nor the finish is announced.
    if (car) PlayAnimation(*car->GetCarSO());
}

void MaraScanningObject::PlayAnimation(CarSO& carSO) {
    // The flag is cleared only in `FinishAnimation`. If that call doesn't come, all later scans
    // are ignored.
    if (std::exchange(isPlaying, true)) return;
    for (const MaraScanningSettings& figure : maraScanningSettingsList) {
        // Figures are hidden, placed and scaled before the animator's object goes active, so that
        // none shows up at the place meant for another car.
        figure.HideMara();
        figure.ApplyPosition(carSO);
        figure.ApplyScale(carSO);
    }
    animator->SetEnabled(true);
    animator->GetObject().SetActive(true);
    onStartAnimationChannel->RaiseEvent();
}

void MaraScanningObject::FinishAnimation() {
    // The flag is cleared and the object switched off before the raise, so a listener can start a
    // new scan from within it. In the reverse order that scan would be ignored or switched off at
    // once.
    isPlaying = false;
    animator->GetObject().SetActive(false);
    onFinishAnimationChannel->RaiseEvent();
}

}  // namespace Kelmor
