#pragma once

#include <memory>

#include "engine/core/Math.h"
#include "engine/scene/Component.h"

namespace Orvex {
class ComponentReferenceSO;
class VoidEventChannelSO;
}  // namespace Orvex

namespace Kelmor {

class CarSO;
class DetainSequencer;
class DriverSO;
class PaymentData;
class RigCar;

/// Keeps the one car at the booth: makes it for a visit, lets it drive up, and sends it away as the day decides.
class CarManager : public Engine::Component {
public:
    static void Describe(Engine::Type<CarManager>& type);

    /// `onReach` runs when the driver is ready to talk. `onExit` runs when the car has gone, and may spawn the next.
    void SpawnCar(std::shared_ptr<PaymentData> visit, Engine::Callback<> onReach, Engine::Callback<> onExit);
    /// None between cars.
    RigCar* CurrentCar() const { return currentCar.Get(); }
    /// Sends the pages of every car's look, with its driver and plate, to the graphics device, so that no arrival
    /// decodes one. Best done behind a fade.
    void PrepareCarLooks() const;

    // The outcomes. A car takes only its first.
    void ContinueMove();
    void TurnAround();
    void DetainCar();

    void DestroyCarObject();
    /// For authoring: brings the present visit in again in another car, and with other people where they are given.
    void EditorChangeCar(CarSO* carSO, DriverSO* driverSO, DriverSO* passengerSO);

private:
    void OnEnabled() override;
    void OnDisabled() override;
    void OnDestroyed() override;

    void OnReachTollGate();
    bool TakeOutcome();
    void DiscardCar();

    Engine::Vec2 spawnPosition{0};
    Engine::Ref<Orvex::VoidEventChannelSO> onCarCreatedChannel, onCarReachGateChannel, onCarStartTurnAroundChannel,
        onCarDestroyChannel;
    Engine::Ref<Orvex::VoidEventChannelSO> onOpenGateChannel, onDenyChannel, onDetainChannel;
    Engine::Ref<Orvex::ComponentReferenceSO> detainSequencerComponentReferenceSO;

    Engine::Ref<RigCar> currentCar;
    std::shared_ptr<PaymentData> paymentData;
    Engine::Callback<> onReachTollGate, onCarExit;
    Engine::Ref<DetainSequencer> detainSequencer;
    bool hasOutcome = false;
};

}  // namespace Kelmor
