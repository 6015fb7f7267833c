/*
 * Lets content give a reward either field by field or in a short form that stands for moneyReward.
 */
#include "kelmor/pamphlet/PamphletRewardSettings.h"

#include "engine/reflect/Type.h"

namespace Kelmor {

void PamphletRewardSettings::Describe(Engine::Type<PamphletRewardSettings>& type) {
    type.Field("moneyReward", &PamphletRewardSettings::moneyReward)
        .Field("items", &PamphletRewardSettings::items)
        .ShortForm(&PamphletRewardSettings::moneyReward);
}

}  // namespace Kelmor
