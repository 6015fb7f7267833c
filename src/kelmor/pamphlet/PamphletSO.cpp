/*
 * Exposes a kind of flyer to content, and settles which types match and which reward applies.
 */
#include "kelmor/pamphlet/PamphletSO.h"

#include "engine/reflect/Type.h"
#include "engine/render/Sprite.h"
#include "kelmor/gameplay/configuration/GameConfigurationSO.h"
#include "kelmor/gameplay/visit/ActivitySO.h"
#include "kelmor/pamphlet/PamphletUIHolder.h"

namespace Kelmor {

ENGINE_REGISTER(PamphletSO);

void PamphletSO::Describe(Engine::Type<PamphletSO>& type) {
    type.Field("pamphletType", &PamphletSO::pamphletType)
        .Field("pamphletUIHolder", &PamphletSO::pamphletUIHolder)
        .Field("smallImage", &PamphletSO::smallImage)
        .Field("largeLocalizeImage", &PamphletSO::largeLocalizeImage)
        .Field("customReward", &PamphletSO::customReward)
        .Field("rewardSettings", &PamphletSO::rewardSettings)
        .Field("extraConditions", &PamphletSO::extraConditions)
        .Field("isSpawnBaseOnActivity", &PamphletSO::isSpawnBaseOnActivity)
        .Field("activitySO", &PamphletSO::activitySO)
        .Field("onPamphletHolderSpawn", &PamphletSO::onPamphletHolderSpawn);
}

bool PamphletSO::IsSamePamphletType(PamphletType a, PamphletType b) {
    // All matches from either side, so a match does not carry over: Gov matches All and All
    // matches Demo, yet Gov does not match Demo.
    return a == b || a == PamphletType::All || b == PamphletType::All;
}

PamphletRewardSettings PamphletSO::GetRewardSettings() const {
    // Values in rewardSettings have no effect until customReward is set; before that the default
    // for the type is returned.
    return customReward ? rewardSettings : GameConfigurationSO::GetDefaultPamphletReward(pamphletType);
}

}  // namespace Kelmor
