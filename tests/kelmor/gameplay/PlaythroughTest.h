#pragma once

#include "kelmor/gameplay/player/PlayerDataManager.h"
#include "support/TraceTest.h"

namespace Testing {

/// A playthrough without a booth: the databases, the variables, the inventory and the player's data.
class PlaythroughTest : public TraceTest {
protected:
    Kelmor::PlayerDataManager& LoadPlaythrough() {
        LoadScene(R"(
- {template: managers/databases}
- {template: booth/variables}
- name: Player
  InventoryManager:
  PlayerDataManager:
    playerDataSO: PlayerData
    inventoryManager: .
    documentsOffenseSO: DocumentsOffense
    donateIncrementVariable: DonateIncrementVar
    onHaveBuyAllUpgrades: BoughtAllUpgradesChannel
)");
        return Find<Kelmor::PlayerDataManager>("Player");
    }

    Kelmor::PlayerDataManager& StartPlaythrough(int day = 1) {
        Kelmor::PlayerDataManager& player = LoadPlaythrough();
        player.Initialize(day, 0);
        return player;
    }
};

}  // namespace Testing
