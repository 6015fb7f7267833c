#pragma once

#include <vector>

#include "engine/reflect/WiredEvent.h"
#include "engine/scene/Template.h"
#include "kelmor/pamphlet/PamphletRewardSettings.h"
#include "kelmor/pamphlet/PamphletType.h"
#include "orvex/localization/LocSpriteHelper.h"
#include "orvex/utility/condition/VariableChecker.h"

namespace Kelmor {

class ActivitySO;
class PamphletUIHolder;

/// One kind of flyer: its look, its stack at the cash desk, and what handing it out earns.
class PamphletSO : public Engine::Asset {
public:
    static void Describe(Engine::Type<PamphletSO>& type);

    static bool IsSamePamphletType(PamphletType a, PamphletType b);
    bool IsSameType(PamphletType other) const { return IsSamePamphletType(pamphletType, other); }
    PamphletRewardSettings GetRewardSettings() const;
    /// Decides only which flyer's reward is paid. The stack is laid out regardless.
    bool CanSpawn() const { return Orvex::VariableChecker::IsAllConditionMatch(extraConditions); }

    PamphletType pamphletType = PamphletType::All;
    Engine::Template<PamphletUIHolder> pamphletUIHolder;
    Engine::Ref<Engine::Sprite> smallImage;
    Orvex::LocSpriteHelper largeLocalizeImage;
    /// The stack is handed over by the driver of one of `activitySO`, and is not there from the morning.
    bool isSpawnBaseOnActivity = false;
    std::vector<Engine::Ref<ActivitySO>> activitySO;
    Engine::WiredEvent onPamphletHolderSpawn;

private:
    bool customReward = false;
    PamphletRewardSettings rewardSettings;
    std::vector<Orvex::VariableChecker> extraConditions;
};

}  // namespace Kelmor
