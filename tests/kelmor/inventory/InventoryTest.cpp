/*
 * Checks the inventory from four sides: the events it announces, the reactions that listen to it,
 * the shipped upgrades, and a panel that mirrors it. The first three tests run in a started
 * household and change items through the manager or the playthrough. The last builds a small scene
 * of its own, where LarderPanel reads the manager above it and redraws on InventoryChangedChannel.
 * Notes left by listeners are collected with TakeNotes, which also empties them, so each check
 * sees just what happened since the one before.
 */
#include "engine/reflect/Type.h"
#include "kelmor/inventory/InventoryEntry.h"
#include "kelmor/inventory/InventoryManager.h"
#include "kelmor/inventory/InventoryPanelController.h"
#include "kelmor/inventory/ItemEventChannelSO.h"
#include "orvex/utility/variable/BoolVariableSO.h"
#include "orvex/utility/variable/IntVariableSO.h"
#include "support/HouseholdTest.h"

namespace Kelmor {
namespace {

using testing::ElementsAre;

/// Shows what is held, the most first.
class LarderPanel : public InventoryPanelController {
    // The data comes from the parent object, so the panel has to sit directly under the
    // InventoryManager, as the scene below places it.
    InventoryDataList GetInventoryData() const override {
        return GetObject().Parent()->GetComponent<InventoryManager>()->GetNonEmptyInventoryDataList();
    }
    void SortInventoryData(InventoryDataList& lines) const override {
        std::ranges::sort(lines, std::greater(), &InventoryData::Amount);
    }
    void SetInventoryEntry(InventoryEntry& entry, const std::shared_ptr<InventoryData>& line) override {
        entry.SetEntryWithQuantity(line);
    }
};

// The scene text names LarderPanel, so the type has to be registered before that scene is loaded.
ENGINE_REGISTER(LarderPanel);

class InventoryTest : public Testing::HouseholdTest {
protected:
    static InventoryManager& Inventory() { return Find<InventoryManager>("InventoryManager"); }
    static ItemSO& Item(std::string_view name) { return Asset<ItemSO>(name); }
};

TEST_F(InventoryTest, ChangesAreAnnouncedInOrderAndALineMayGoBelowNothing) {
    StartHousehold(1, 0);
    for (const std::string name : {"ItemUnlocked", "InventoryChanged", "InventoryNotification"}) {
        Asset<ItemEventChannelSO>(name + "Channel").RegisterListener(Noting(name));
    }
    ItemSO& tin = Item("FoodTin");

    // Nothing has been added yet, so the removal is ignored and announces nothing, even with
    // notification asked for.
    Inventory().RemoveFromInventory(tin, 1, true);
    EXPECT_EQ(TakeNotes(), "");
    Inventory().AddToInventory(tin, 2, true);
    EXPECT_EQ(TakeNotes(), "ItemUnlocked InventoryChanged InventoryNotification");
    // Two held less three gives -1. The last argument is false, so the change is announced without
    // a notification.
    Inventory().RemoveFromInventory(tin, 3, false);
    EXPECT_EQ(TakeNotes(), "InventoryChanged");

    EXPECT_EQ(Inventory().GetItemAmount(tin), -1);
    EXPECT_FALSE(Inventory().HaveItemSO(tin));
    // Being unlocked outlasts the stock: the item is no longer held, but it still counts as
    // unlocked.
    EXPECT_TRUE(Inventory().HasUnlockItemSO(tin));

    Inventory().AddToInventory(Item("SmokedEel"), 1, false);
    // This is a reference to the list in the player data, so the checks below see the manager's
    // clean-up reach what gets saved.
    const InventoryDataList& saved = *Playthrough().playerDataSO->GetPlayerData().inventoryDataList;
    Inventory().RemoveZeroAndNegativeItem();
    EXPECT_THAT(saved, ElementsAre(Inventory().GetInventoryData(Item("SmokedEel"))));
    Inventory().ClearInventory();
    EXPECT_TRUE(saved.empty());
}

TEST_F(InventoryTest, AReactionRunsOnceOrAtEveryChangeOfItsItem) {
    StartHousehold(1, 0, R"(
- name: Reactions
  InventoryEventRespond:
    playerData: PlayerData
    initializeChannel: DayStartChannel
    listenOnChannels: [InventoryChangedChannel]
    responds:
      - {itemToCheck: FoodTin, oneTimeInvoke: true, onMatchEvent: [Trace.Note: first]}
      - {itemToCheck: FoodTin, targetQuantity: 2, onMatchEvent: [Trace.Note: plenty]}
)");
    // The tins go 1, 2, 2, 3. The first tin gives "first", the second "plenty", the eel nothing,
    // and the third tin "plenty" again, since the target of 2 is a minimum.
    for (const char* item : {"FoodTin", "FoodTin", "SmokedEel", "FoodTin"}) {
        Playthrough().AddToInventory(Item(item), 1, false);
    }
    EXPECT_EQ(TakeNotes(), "first plenty plenty");
    // The initialize channel checks the reactions again with 3 tins held, but the one-time
    // reaction stays spent.
    Raise("DayStartChannel");
    EXPECT_EQ(TakeNotes(), "plenty");
}

TEST_F(InventoryTest, TheShippedUpgradesDoWhatTheShopSays) {
    StartHousehold(1, 0);
    auto& isJossRejected = Asset<Orvex::BoolVariableSO>("IsJossRejectedVar");
    const auto playDay = [&] {
        // Set to true before each day, so a false afterwards can only come from what the day's
        // events did.
        isJossRejected.SetValue(true);
        Raise("DayPrepareChannel");
        Raise("DayPrepareFinishChannel");
        return std::tuple(Find("Fan").IsActive(), Asset<Orvex::IntVariableSO>("CatFoodVar").GetIntValue(),
                          isJossRejected.GetBoolValue());
    };
    EXPECT_EQ(playDay(), std::tuple(false, 0, true));
    for (const char* item : {"ElectricFan", "CatFood", "WorkBoots"}) Playthrough().AddToInventory(Item(item), 1, false);
    EXPECT_EQ(playDay(), std::tuple(true, 1, false));
}

TEST_F(InventoryTest, APanelKeepsItsSlotsInStepWithTheInventory) {
    // The template file must exist before the scene loads, because the scene uses it both as a
    // child and as entryPrefab.
    AddFile("templates/slot.yaml",
            "{name: Slot, Image: {}, InventoryEntry: {image: ., quantityText: Count}, "
            "children: [{name: Count, Text: {}}]}");
    LoadScene(R"(
- name: InventoryManager
  InventoryManager: {onInventoryChangedEvent: InventoryChangedChannel}
  children:
    - name: Larder
      LarderPanel: {intializeChannel: GameManagerInitializeChannel, minimumEntry: 2, entryPrefab: slot, entryParent: .,
                    onInventoryChangedChannel: InventoryChangedChannel}
      children: [{template: slot}]
)");
    // One slot is in the scene already, so the panel adds one more to reach minimumEntry.
    EXPECT_EQ(Find("Larder").ChildCount(), 2);

    Inventory().AddToInventory(Item("FoodTin"), 1, false);
    Inventory().AddToInventory(Item("SmokedEel"), 5, false);
    Inventory().AddToInventory(Item("CoalSack"), 3, false);
    EXPECT_THAT(LinesUnder("Larder"), ElementsAre("5", "3", "1"));
    Inventory().RemoveFromInventory(Item("SmokedEel"), 5, false);
    // Two lines are left, so the third slot no longer shows its old text.
    EXPECT_THAT(LinesUnder("Larder"), ElementsAre("3", "1"));
}

}  // namespace
}  // namespace Kelmor
