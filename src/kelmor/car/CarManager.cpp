/*
 * Runs one car through a visit, from spawning to removal. SpawnCar makes it and drives it in,
 * OnReachTollGate tells the caller when talk can begin, and one of three outcomes, each heard on
 * its own channel, sends it off. Every outcome passes through TakeOutcome, so later ones are
 * ignored, and each ends in DestroyCarObject. That removes the car before it calls back, which
 * lets the callback spawn the next.
 */
#include "kelmor/car/CarManager.h"

#include "engine/content/AssetLibrary.h"
#include "engine/reflect/Type.h"
#include "kelmor/car/CarSO.h"
#include "kelmor/car/DriverSO.h"
#include "kelmor/car/RigCar.h"
#include "kelmor/environment/DetainSequencer.h"
#include "kelmor/gameplay/configuration/DriverConfigurationSO.h"
#include "kelmor/gameplay/visit/PaymentData.h"
#include "orvex/channel/VoidEventChannelSO.h"
#include "orvex/utility/Utils.h"
#include "orvex/utility/reference/ComponentReferenceSO.h"

namespace Kelmor {

ENGINE_REGISTER(CarManager);

void CarManager::Describe(Engine::Type<CarManager>& type) {
    type.Field("spawnPosition", &CarManager::spawnPosition)
        .Required("onCarCreatedChannel", &CarManager::onCarCreatedChannel)
        .Required("onCarReachGateChannel", &CarManager::onCarReachGateChannel)
        .Required("onCarStartTurnAroundChannel", &CarManager::onCarStartTurnAroundChannel)
        .Required("onCarDestroyChannel", &CarManager::onCarDestroyChannel)
        .Required("onOpenGateChannel", &CarManager::onOpenGateChannel)
        .Required("onDenyChannel", &CarManager::onDenyChannel)
        .Required("onDetainChannel", &CarManager::onDetainChannel)
        .Required("detainSequencerComponentReferenceSO", &CarManager::detainSequencerComponentReferenceSO);
}

// OnDisabled mirrors this list. While the component is disabled, the outcome channels do not reach
// the car.
void CarManager::OnEnabled() {
    onOpenGateChannel->RegisterListener({this, &CarManager::ContinueMove});
    onDenyChannel->RegisterListener({this, &CarManager::TurnAround});
    onDetainChannel->RegisterListener({this, &CarManager::DetainCar});
}

void CarManager::PrepareCarLooks() const {
    for (const CarSO* car : Engine::Assets().All<CarSO>()) car->PrepareLook();
}

void CarManager::OnDisabled() {
    onOpenGateChannel->RemoveListener({this, &CarManager::ContinueMove});
    onDenyChannel->RemoveListener({this, &CarManager::TurnAround});
    onDetainChannel->RemoveListener({this, &CarManager::DetainCar});
}

void CarManager::OnDestroyed() {
    // Removes the car without calling onCarExit, so teardown does not start another visit.
    DiscardCar();
}

// The visit and its carSO must not be null. A car still present is not removed here, so it must be
// discarded first. The parameters are taken by value, which lets EditorChangeCar pass this
// object's own members back in.
void CarManager::SpawnCar(std::shared_ptr<PaymentData> visit, Engine::Callback<> onReach, Engine::Callback<> onExit) {
    paymentData = std::move(visit);
    // Gives the new car its own single outcome.
    hasOutcome = false;
    currentCar = &paymentData->carSO->rigCarPrefab.Instantiate();
    currentCar->GetTransform().SetWorldPosition(spawnPosition);
    currentCar->GetTransform().SetWorldRotation(0);
    currentCar->Initialize(*paymentData);
    currentCar->DriveIn({this, &CarManager::OnReachTollGate});
    onCarCreatedChannel->RaiseEvent();
    onReachTollGate = std::move(onReach);
    onCarExit = std::move(onExit);
}

void CarManager::OnReachTollGate() {
    currentCar->DriverHandOut();
    onCarReachGateChannel->RaiseEvent();
    const float leanOutTime = DriverConfigurationSO::Instance().waitDriveLeanOutTime;
    // The channel above is raised on arrival, but the caller's onReach waits until the driver has
    // had time to lean out.
    StartRoutine(Orvex::Utils::WaitRoutine(leanOutTime, onReachTollGate));
}

bool CarManager::TakeOutcome() {
    // The test for a car comes first, so a request between cars does not use up an outcome. If the
    // gate opens and a denial follows, the first call gives true and the second false.
    return currentCar && !std::exchange(hasOutcome, true);
}

void CarManager::ContinueMove() {
    if (TakeOutcome()) currentCar->DriveOut({this, &CarManager::DestroyCarObject}, true);
}

void CarManager::TurnAround() {
    if (!TakeOutcome()) return;
    onCarStartTurnAroundChannel->RaiseEvent();
    currentCar->TurnAround({this, &CarManager::DestroyCarObject});
}

void CarManager::DetainCar() {
    if (!TakeOutcome()) return;
    // Looked up on the first detention and kept for later ones.
    if (!detainSequencer) detainSequencer = detainSequencerComponentReferenceSO->GetComponent<DetainSequencer>();
    detainSequencer->StartDetainSequence(currentCar.Get(), {this, &CarManager::DestroyCarObject});
}

void CarManager::DestroyCarObject() {
    if (!currentCar) return;
    // Must precede onCarExit: that callback may spawn the next car, which would otherwise be the
    // one destroyed. For the same reason, listeners of onCarDestroyChannel may already find a new
    // current car.
    DiscardCar();
    onCarExit();
    onCarDestroyChannel->RaiseEvent();
}

void CarManager::DiscardCar() {
    if (!currentCar) return;
    currentCar->GetObject().Destroy();
    // Cleared so that a second call does nothing and CurrentCar gives none.
    currentCar = nullptr;
}

void CarManager::EditorChangeCar(CarSO* carSO, DriverSO* driverSO, DriverSO* passengerSO) {
    if (!paymentData || !carSO || !currentCar) return;
    // Uses DiscardCar and not DestroyCarObject, since the visit goes on and its exit callback must
    // not run yet.
    DiscardCar();
    paymentData->carSO = carSO;
    // A null person keeps the present one. The changes are made in the shared PaymentData, so its
    // other holders see them too.
    if (driverSO) paymentData->driverSO = driverSO;
    if (passengerSO) paymentData->passengerSO = passengerSO;
    SpawnCar(paymentData, onReachTollGate, onCarExit);
}

}  // namespace Kelmor
