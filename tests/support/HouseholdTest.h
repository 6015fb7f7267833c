#pragma once

#include <string>
#include <vector>

#include "engine/text/Text.h"
#include "kelmor/gameplay/player/PlayerDataManager.h"
#include "orvex/channel/BaseEventChannelSO.h"
#include "support/TraceTest.h"

namespace Testing {

/// The shipped inventory, objectives and notifications on a new playthrough, without the booth or the day's loop.
class HouseholdTest : public TraceTest {
protected:
    /// `moreObjects` are added to the scene.
    void StartHousehold(int day, float money, const std::string& moreObjects = "") {
        LoadScene(R"(
- {template: managers/databases}
- {template: booth/variables}
- {name: Desk, children: [{name: Fan}]}
- {template: booth/household}
- name: Playthrough
  PlayerDataManager:
    playerDataSO: PlayerData
    inventoryManager: InventoryManager
    documentsOffenseSO: DocumentsOffense
    guideToUnlockReportList: [DetainingGuide]
    donateIncrementVariable: DonateIncrementVar
    onHaveBuyAllUpgrades: BoughtAllUpgradesChannel
)" + moreObjects);
        Playthrough().Initialize(day, money);
        Raise("GameManagerInitializeChannel");
    }

    static Kelmor::PlayerDataManager& Playthrough() { return Find<Kelmor::PlayerDataManager>("Playthrough"); }
    static void Raise(std::string_view channel) { Asset<Orvex::BaseEventChannelSO>(channel).RaiseEvent(); }

    /// For each shown child of the object, the texts shown on it, with blanks between them.
    static std::vector<std::string> LinesUnder(std::string_view path) {
        std::vector<std::string> lines;
        for (const auto& child : Find(path).Children()) {
            if (!child->IsActiveSelf() || child->IsDoomed()) continue;
            std::string line;
            for (const auto* text : child->GetComponentsInChildren<Engine::Text>()) {
                line += (line.empty() ? "" : " ") + text->GetText();
            }
            if (!line.empty()) lines.push_back(line);
        }
        return lines;
    }
};

}  // namespace Testing
