#pragma once

#include <vector>

#include "kelmor/gameplay/day/DailyConsumptionSO.h"

namespace Kelmor {

/// What handing out one flyer earns. Content may write just the money.
struct PamphletRewardSettings {
    static void Describe(Engine::Type<PamphletRewardSettings>& type);

    float moneyReward = 10;
    std::vector<DailyConsumptionItemData> items;
};

}  // namespace Kelmor
