#pragma once

#include <string>
#include <vector>

#include "engine/reflect/WiredEvent.h"
#include "kelmor/credits/VehicleCreditData.h"

namespace Engine {
class Button;
}

namespace Orvex {
class SceneDataEventChannelSO;
class SceneLoadRequestEventChannelSO;
}  // namespace Orvex

namespace Kelmor {

class CreditsRollController;

/// Runs the credits' scene: the roll, and beside it a procession of cars with signs. It can be closed only at the end.
class CreditsManager : public Engine::Component {
public:
    static void Describe(Engine::Type<CreditsManager>& type);

    /// Does nothing for a scene that is not a `CreditsDataSO`.
    void PlayCredits(const Engine::Ref<Orvex::GameSceneDataSO>& gameScene);
    void FinishCredits();

protected:
    void OnCreated() override;
    void OnDestroyed() override;

private:
    void OnScrollCreditsEnd();

    Engine::Routine PlayCreditsVehicle();
    bool HasTimeForExtraCar() const;
    Engine::Routine ShowVehicleCredits(VehicleCreditData credit);
    RigCar& CreateCar(const VehicleCreditData& credit);
    /// For a car's movement: the result ends the wait of `MovementFinished`.
    Engine::Callback<> BeginMovement();
    Engine::Wait MovementFinished() const;

    Engine::Ref<Engine::Button> closeButton;
    Engine::Ref<CreditsRollController> creditsRollController;
    Engine::Ref<Orvex::SceneDataEventChannelSO> sceneReadyChannel;
    Engine::Ref<Orvex::SceneLoadRequestEventChannelSO> unloadChannel;
    std::string creditsLayer = "Credits";
    std::vector<Engine::Ref<Engine::Object>> creditsObjectList;
    bool autoClose = false;
    /// In view heights beyond the content's. At 1 the last line has left the top.
    float scrollStopPosition = 1;
    Engine::WiredEvent onScrollEnd;

    // The cars.
    bool waitFullVehicleExit = true;
    float vehicleSpeed = 1;
    float delayBeforeFirstCar = 2;  // seconds
    std::vector<VehicleCreditData> vehicleCredits;
    /// After those, the extra cars come round in order, until the roll has passed the given share of its way.
    bool showRandomVehicleOnEnds = true;
    float maxScrollPositionToShowRandom = 0.8f;
    std::vector<VehicleCreditData> randomVehicleCredits;

    Engine::Ref<CreditsDataSO> creditsSO;
    bool reachEndCredits = false;
    bool isCarMoving = false;
};

}  // namespace Kelmor
