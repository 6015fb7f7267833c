#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/Template.h"
#include "kelmor/car/PropsCar.h"
#include "orvex/utility/value/Pair.h"

namespace Engine {
class Animator;
class Rig;
class RigDefinition;
class Sprite;
}  // namespace Engine

namespace Kelmor {

class CarPlate;
class CarPlateTypeSO;
class CarSO;
class DriverSO;
class DriverVehicle;
class OffenseData;
class PaymentData;
class PropsCarSO;

/// A car on screen: a body that takes any model's skin, with its plate, its people, its decorations and its movements.
class RigCar : public Engine::Component {
public:
    static constexpr std::string_view NO_TRIGGER{};

    static void Describe(Engine::Type<RigCar>& type);

    /// Dresses it for a visit.
    void Initialize(const PaymentData& paymentData);
    /// There may be no passenger.
    void SetSkins(CarSO& car, DriverSO& driver, DriverSO* passenger);

    CarSO* GetCarSO() const { return carSO.Get(); }
    DriverSO* GetDriverSO() const { return driverSO.Get(); }
    DriverSO* GetPassengerSO() const { return passengerSO.Get(); }
    DriverVehicle& GetDriverVehicle() const;
    const Engine::RigDefinition* BackSkeletonDataAsset() const;

    // The plate.
    void SetPlateSprite(Engine::Sprite* sprite);
    void SetPlateNumber(std::string plateNumber, const OffenseData* offenseData);
    void SetPlate(bool showPlate, const CarPlateTypeSO& plateTypeSO, std::string plateNumber);

    // Decorations. With nothing to add, nothing is removed either.
    void SetProps(std::span<const Engine::Ref<PropsCarSO>> propsCarSOList, bool removeLastProps);
    void SetProps(const std::vector<Engine::Template<PropsCar>>& propsCarList, bool removeLastProps);
    void SetProps(const Engine::Template<PropsCar>& propsCar, bool removeLastProps);
    void RemoveProps();
    /// In the order they were made.
    template <class T>
    std::vector<T*> GetProps() const;

    // Movements. Each calls back once, when its clip has played or an event on the clip calls `FinishAnimation`.
    void DriveIn(Engine::Callback<> onFinish) { TriggerCarAnimation(NO_TRIGGER, std::move(onFinish)); }
    void DriveOut(Engine::Callback<> onFinish, bool driverHandIn);
    void TurnAround(Engine::Callback<> onFinish);
    void TriggerCarAnimation(std::string_view trigger, Engine::Callback<> onFinish);
    void FinishAnimation();
    void DriverHandOut();
    void SetAnimatorSpeed(float speed);

    // For authoring: a body and its decorations, with no visit.
    void SetPreviewCar(CarSO* car, const PropsCarSO* propsCarSO, bool removeLastProps);
    void SetPreviewEditorSkin();
    const std::string& PreviewSkin() const { return previewSkin; }

private:
    /// Positions by the beginning of a skin's name. The first that matches counts.
    using Anchors = std::vector<Orvex::Pair<std::string, Engine::Vec2>>;

    void SetBodySkin(const std::string& skin);
    void SetCustomPositionBasedOnSkin(std::string_view skin);
    Engine::Routine LeanInThenMove(std::string_view trigger, Engine::Callback<> onFinish);
    Engine::Routine WaitForMovement();

    Engine::Ref<Engine::Rig> backSkeletonAnimator;
    Engine::Ref<DriverVehicle> driverVehicle;
    Engine::Ref<CarPlate> plate;
    Engine::Ref<Engine::Animator> carAnimator;
    Engine::Ref<Engine::Transform> smokeTransform;
    Engine::Ref<Engine::Object> propsParent;
    Anchors skinPlatePositionList, skinDriverPositionList, skinPassengerPositionList, smokePositionList;
    std::string previewSkin;

    Engine::Ref<CarSO> carSO;
    Engine::Ref<DriverSO> driverSO, passengerSO;
    std::vector<Engine::Ref<PropsCar>> activePropsCars;
    Engine::Callback<> onFinishAnimation;
};

template <class T>
std::vector<T*> RigCar::GetProps() const {
    std::vector<T*> found;
    for (const auto& props : activePropsCars) {
        if (T* match = dynamic_cast<T*>(props.Get())) found.push_back(match);
    }
    return found;
}

}  // namespace Kelmor
