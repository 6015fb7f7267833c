/*
 * Runs the credits scene: the text roll and a procession of cars side by side. When the scene is
 * ready, `PlayCredits` starts both. The listed cars come one after another, then extra cars for as
 * long as the roll leaves time. The roll's end sets `reachEndCredits`, which stops further extra
 * cars, and brings up the close button. `FinishCredits` stops the routines and passes the credits
 * record on through a channel. Within the car routine, `isCarMoving` links a drive's callback to
 * the wait for its end.
 */
#include "kelmor/credits/CreditsManager.h"

#include "engine/reflect/Type.h"
#include "engine/scene/Transform.h"
#include "engine/ui/widgets/Button.h"
#include "kelmor/car/CarPlateTypeSO.h"
#include "kelmor/car/CarSO.h"
#include "kelmor/car/DriverSO.h"
#include "kelmor/car/RigCar.h"
#include "kelmor/credits/CreditsRollController.h"
#include "orvex/scene_management/channel/SceneDataEventChannelSO.h"
#include "orvex/scene_management/channel/SceneLoadRequestEventChannelSO.h"
#include "orvex/utility/Utils.h"

namespace Kelmor {

using Engine::Routine;
using Engine::Wait;

namespace {

/// Unlike `Wait::Seconds`, no time takes no frame.
Routine WaitTime(float time) {
    // Zero and negative times both skip the wait.
    if (time > 0) co_await Wait::Seconds(time);
}

}  // namespace

ENGINE_REGISTER(CreditsManager);

void CreditsManager::Describe(Engine::Type<CreditsManager>& type) {
    using Self = CreditsManager;
    type.Required("closeButton", &Self::closeButton)
        .Required("creditsRollController", &Self::creditsRollController)
        .Required("sceneReadyChannel", &Self::sceneReadyChannel)
        .Required("unloadChannel", &Self::unloadChannel)
        .Field("creditsLayer", &Self::creditsLayer)
        .Field("creditsObjectList", &Self::creditsObjectList)
        .Field("autoClose", &Self::autoClose)
        .Field("scrollStopPosition", &Self::scrollStopPosition)
        .Field("onScrollEnd", &Self::onScrollEnd)
        .Field("waitFullVehicleExit", &Self::waitFullVehicleExit)
        .Field("vehicleSpeed", &Self::vehicleSpeed)
        .Field("delayBeforeFirstCar", &Self::delayBeforeFirstCar)
        .Field("vehicleCredits", &Self::vehicleCredits)
        .Field("showRandomVehicleOnEnds", &Self::showRandomVehicleOnEnds)
        .Field("maxScrollPositionToShowRandom", &Self::maxScrollPositionToShowRandom)
        .Field("randomVehicleCredits", &Self::randomVehicleCredits);
}

void CreditsManager::OnCreated() {
    closeButton->onClick.AddListener({this, &CreditsManager::FinishCredits});
    sceneReadyChannel->RegisterListener({this, &CreditsManager::PlayCredits});
}

void CreditsManager::OnDestroyed() {
    sceneReadyChannel->RemoveListener({this, &CreditsManager::PlayCredits});
}

// The roll.

void CreditsManager::PlayCredits(const Engine::Ref<Orvex::GameSceneDataSO>& gameScene) {
    // The channel carries any scene's record; those that aren't credits are ignored.
    auto* credits = dynamic_cast<CreditsDataSO*>(gameScene.Get());
    if (!credits) return;
    creditsSO = credits;
    // Stays hidden until `OnScrollCreditsEnd` shows it, so the roll can't be closed early with
    // this button.
    closeButton->GetObject().SetActive(false);
    // The entries must be in place before the roll starts below.
    creditsRollController->SetCreditsEntries(*credits);
    creditsRollController->StartCreditRoll(scrollStopPosition, {this, &CreditsManager::OnScrollCreditsEnd});
    for (const auto& object : creditsObjectList) Orvex::Utils::ChangeLayerRecursively(*object, creditsLayer);
    // The scene is still behind its fade, and the first car comes only after it has lifted.
    for (const auto* credits : {&vehicleCredits, &randomVehicleCredits}) {
        for (const VehicleCreditData& credit : *credits) credit.carSO->PrepareLook();
    }
    StartRoutine(PlayCreditsVehicle());
}

void CreditsManager::OnScrollCreditsEnd() {
    // Ends only the supply of extra cars. A car already on its way finishes its turn, unless
    // `FinishCredits` stops the routine.
    reachEndCredits = true;
    onScrollEnd.Invoke();
    closeButton->GetObject().SetActive(true);
    if (autoClose) FinishCredits();
}

void CreditsManager::FinishCredits() {
    // Also cuts off a car in the middle of its turn.
    StopAllRoutines();
    unloadChannel->LoadScene(creditsSO.Get());
}

// The cars.

Routine CreditsManager::PlayCreditsVehicle() {
    reachEndCredits = false;
    co_await WaitTime(delayBeforeFirstCar);
    // Each car's routine is awaited to its end, so the next one starts only after the last has
    // been hidden. The whole list plays even if the roll ends first.
    for (const VehicleCreditData& credit : vehicleCredits) co_await ShowVehicleCredits(credit);

    if (!showRandomVehicleOnEnds || randomVehicleCredits.empty()) co_return;
    // Time is checked before each extra car, not during its turn, so the last one may run on past
    // the limit.
    for (size_t shown = 0; HasTimeForExtraCar(); ++shown) {
        // Goes through the list in order and starts again at its end: with three entries, counts
        // 0, 1, 2, 3 give entries 0, 1, 2, 0.
        co_await ShowVehicleCredits(randomVehicleCredits[shown % randomVehicleCredits.size()]);
    }
}

bool CreditsManager::HasTimeForExtraCar() const {
    // The limit itself still counts as in time. With a limit of 0.8, a car may start at 0.8 but
    // not at 0.81.
    return !reachEndCredits && creditsRollController->GetScrollNormalizeValue() <= maxScrollPositionToShowRandom;
}

// Takes the credit by value, so the coroutine keeps its own copy across its waits and doesn't
// depend on the caller's list.
Routine CreditsManager::ShowVehicleCredits(VehicleCreditData credit) {
    co_await WaitTime(credit.delayBeforeShow);
    const Engine::Ref<RigCar> car = &CreateCar(credit);
    car->SetAnimatorSpeed(vehicleSpeed);
    // `BeginMovement` sets the flag before the drive starts, so the wait below can't pass on a
    // false left by an earlier movement.
    car->DriveIn(BeginMovement());
    co_await MovementFinished();

    // `vehicleSpeed` applies to the drives alone; while the car stands on show its animator runs
    // at normal speed.
    car->SetAnimatorSpeed(1);
    co_await WaitTime(credit.showDuration);

    car->SetAnimatorSpeed(vehicleSpeed);
    car->DriveOut(BeginMovement(), /*driverHandIn=*/false);
    // Without this wait, `delayAfterShow` runs from the start of the drive out, and the car is
    // hidden when it ends, wherever the car has got to.
    if (waitFullVehicleExit) co_await MovementFinished();
    co_await WaitTime(credit.delayAfterShow);
    car->GetObject().SetActive(false);
}

RigCar& CreditsManager::CreateCar(const VehicleCreditData& credit) {
    RigCar& car = credit.carSO->rigCarPrefab.Instantiate(&GetObject());
    car.GetTransform().SetWorldPosition({0, 0});
    car.GetTransform().SetWorldRotation(0);
    // The driver is dereferenced, so each credit must have one; the passenger goes in as a pointer
    // and may be empty. The plate type on the next line is needed even when the plate isn't shown.
    car.SetSkins(*credit.carSO, *credit.driverSO, credit.passengerSO.Get());
    car.SetPlate(credit.showPlate, *credit.plateTypeSO, credit.plateNumber);
    car.SetProps(credit.propsList, /*removeLastProps=*/true);
    // Looks for signs among the props just attached, so it has to follow `SetProps`.
    for (const CreditsProps* sign : car.GetProps<CreditsProps>()) sign->SetText(credit);
    // Comes after the skins, plate and props, so that objects they add under the car get the
    // credits' layer too.
    Orvex::Utils::ChangeLayerRecursively(car.GetObject(), creditsLayer);
    return car;
}

// Marks a movement as begun and returns the callback that marks it as ended. Call it once for each
// drive and hand the result to that drive; if the callback is never called, `MovementFinished`
// never completes.
Engine::Callback<> CreditsManager::BeginMovement() {
    isCarMoving = true;
    return {this, [this] { isCarMoving = false; }};
}

Wait CreditsManager::MovementFinished() const {
    return Wait::Until([this] { return !isCarMoving; });
}

}  // namespace Kelmor
