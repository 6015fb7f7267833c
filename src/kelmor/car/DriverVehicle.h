#pragma once

#include <string>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/tween/Ease.h"

namespace Engine {
class Animator;
}

namespace Orvex {
class BaseEventChannelSO;
class BoolEventChannelSO;
class RigAnimatorDisplay;
}  // namespace Orvex

namespace Kelmor {

class BaseInteractableObject;
class DriverSO;

/// The people in a car: a driver, who leans out at the booth, and perhaps a passenger.
class DriverVehicle : public Engine::Component {
public:
    static void Describe(Engine::Type<DriverVehicle>& type);

    /// There may be no passenger.
    void Initialize(DriverSO& driver, DriverSO* passenger);
    void ChangeDriver(DriverSO& driver);
    DriverSO* GetDriverSO() const { return driverSO.Get(); }
    DriverSO* GetPassengerSO() const { return passengerSO.Get(); }
    const Engine::Ref<Orvex::RigAnimatorDisplay>& DriverDisplay() const { return driverDisplay; }
    const Engine::Ref<Orvex::RigAnimatorDisplay>& PassengerDisplay() const { return passengerDisplay; }
    Engine::Transform& PassengerTransform() const;

    void DriverHandOut();
    void DriverHandIn();
    void DriverFadeOut(float duration, Engine::Ease easeType) { FadeDriver(1, 0, duration, easeType); }
    void DriverFadeIn(float duration, Engine::Ease easeType) { FadeDriver(0, 1, duration, easeType); }
    void SetDriverExpression(const std::string& expression);

    /// The one way to make the driver pressable. The three below all switch that off, whatever their names say.
    void SetActiveInteractable(bool isActive);
    void EnableInteractable() { SetActiveInteractable(false); }
    void DisableInteractable() { SetActiveInteractable(false); }
    void TrySetActiveInteractable(bool) { SetActiveInteractable(false); }

private:
    void OnCreated() override;
    void FadeDriver(float from, float to, float duration, Engine::Ease easeType);

    Engine::Ref<Orvex::RigAnimatorDisplay> driverDisplay, passengerDisplay;
    Engine::Ref<Engine::Animator> driverAnimator;
    float delayActiveInteractable = 1;  // seconds
    Engine::Ref<BaseInteractableObject> interactableObject;
    std::vector<Engine::Ref<Orvex::BaseEventChannelSO>> disableInteractableChannelList;
    Engine::Ref<Orvex::BoolEventChannelSO> setActiveDriverChannel;

    Engine::Ref<DriverSO> driverSO, passengerSO;
};

}  // namespace Kelmor
