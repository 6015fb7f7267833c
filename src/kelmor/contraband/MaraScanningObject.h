#pragma once

#include <vector>

#include "engine/core/Math.h"
#include "engine/scene/Component.h"
#include "orvex/utility/lookup/LookupTableSO.h"
#include "orvex/utility/value/Pair.h"

namespace Engine {
class Animator;
}

namespace Orvex {
class BaseEventChannelSO;
}

namespace Kelmor {

class CarSO;
class CarTypeSO;
class GameManager;

/// Where one figure of the scanning pose stands, and how large, for each class of vehicle and for some models.
struct MaraScanningSettings {
    using PerType = std::vector<Orvex::Pair<Engine::Ref<CarTypeSO>, Engine::Vec2>>;
    using PerModel = std::vector<Orvex::LookupTableSO<Engine::Vec2, Engine::Ref<CarSO>>::TableRecord>;

    static void Describe(Engine::Type<MaraScanningSettings>& type);

    void HideMara() const;
    // A car that is listed nowhere leaves the figure as it is.
    void ApplyPosition(CarSO& carSO) const;
    void ApplyScale(CarSO& carSO) const;

    Engine::Ref<Engine::Transform> maraTransform;
    PerType positionPerTypeList, scalePerTypeList;
    PerModel overridePositionList, overrideScaleList;
};

/// Mara out on the road with the scanner. The pose is the animator's object; its clip shows the figures, and ends by
/// calling `FinishAnimation`.
class MaraScanningObject : public Engine::Component {
public:
    static void Describe(Engine::Type<MaraScanningObject>& type);

    void Intialize();
    /// For the car at the booth, if there is one.
    void PlayAnimation();
    /// Ignored during another scan.
    void PlayAnimation(CarSO& carSO);
    void FinishAnimation();

private:
    void OnCreated() override;

    Engine::Ref<Engine::Animator> animator;
    Engine::Ref<Orvex::BaseEventChannelSO> onGameManagerIntializeChannel, triggerAnimationChannel;
    Engine::Ref<Orvex::BaseEventChannelSO> onStartAnimationChannel, onFinishAnimationChannel;
    std::vector<MaraScanningSettings> maraScanningSettingsList;

    Engine::Ref<GameManager> gameManager;
    bool isPlaying = false;
};

}  // namespace Kelmor
