/*
 * Keeps one line per item in a shared list and raises channels as amounts change. Adding and
 * removing both end in ChangeAmount, which writes the new amount before raising anything, so
 * listeners read the new state. The list behind inventoryDataList is edited in place and never
 * swapped for another, because its other holder must go on seeing the same lines.
 */
#include "kelmor/inventory/InventoryManager.h"

#include <algorithm>
#include <iterator>

#include "engine/reflect/Type.h"
#include "kelmor/inventory/ItemEventChannelSO.h"

namespace Kelmor {
namespace {

bool IsHeld(const std::shared_ptr<InventoryData>& line) {
    return line->Amount() > 0;
}

}  // namespace

ENGINE_REGISTER(InventoryManager);

void InventoryManager::Describe(Engine::Type<InventoryManager>& type) {
    type.Field("notifyInventoryChangedChannel", &InventoryManager::notifyInventoryChangedChannel)
        .Field("onInventoryChangedEvent", &InventoryManager::onInventoryChangedEvent)
        .Field("onUnlockItemEvent", &InventoryManager::onUnlockItemEvent);
}

// A first add raises two kinds of event. Adding 3 of a new item makes a line at 0, raises the
// unlock, then sets the line to 3 and raises the change.
void InventoryManager::AddToInventory(ItemSO& itemSO, int amount, bool invokeNotifyEvent) {
    const auto line = GetInventoryData(itemSO);
    ChangeAmount(line ? line : AddLine(itemSO), amount, invokeNotifyEvent);
}

void InventoryManager::RemoveFromInventory(ItemSO& itemSO, int amount, bool invokeNotifyEvent) {
    if (const auto line = GetInventoryData(itemSO)) {
        // Widened before the sign is turned, as the lowest int has no positive counterpart.
        // Nothing stops at zero: removing 5 from 2 leaves -3, which counts as not held.
        ChangeAmount(line, -static_cast<long long>(amount), invokeNotifyEvent);
    }
}

// Raises no event. The items stay in unlockedItemSet, yet adding one again makes a new line at the
// end of the list and raises its unlock once more.
void InventoryManager::RemoveZeroAndNegativeItem() {
    std::erase_if(*inventoryDataList, std::not_fn(IsHeld));
}

// Empties the lines but not unlockedItemSet, so HasUnlockItemSO still answers true for items that
// had come in.
void InventoryManager::ClearInventory() {
    inventoryDataList->clear();
    InvokeEventInventoryChanged(nullptr);
}

void InventoryManager::InvokeEventInventoryChanged(ItemSO* itemSO) const {
    if (!onInventoryChangedEvent) return;
    if (itemSO) {
        onInventoryChangedEvent->RaiseEvent(itemSO);
    } else {
        onInventoryChangedEvent->RaiseEvent();
    }
}

std::shared_ptr<InventoryData> InventoryManager::GetInventoryData(const ItemSO& itemSO) const {
    for (const auto& line : *inventoryDataList) {
        if (line->IsSameItem(itemSO)) return line;
    }
    return nullptr;
}

// The list is new but its lines are shared. A caller may sort or trim it without touching the
// saved order, while a change to a line's amount reaches the inventory.
InventoryDataList InventoryManager::GetNonEmptyInventoryDataList() const {
    InventoryDataList held;
    std::ranges::copy_if(*inventoryDataList, std::back_inserter(held), IsHeld);
    return held;
}

int InventoryManager::GetItemAmount(const ItemSO& itemSO) const {
    const auto line = GetInventoryData(itemSO);
    return line ? line->Amount() : 0;
}

std::shared_ptr<InventoryData> InventoryManager::AddLine(ItemSO& itemSO) {
    auto line = std::make_shared<InventoryData>(&itemSO, 0);
    inventoryDataList->push_back(line);
    // The line is in the list and the item in the set before the raise, so an unlock listener
    // finds both, with the amount still at 0.
    unlockedItemSet.insert(&itemSO);
    if (onUnlockItemEvent) onUnlockItemEvent->RaiseEvent(&itemSO);
    return line;
}

void InventoryManager::ChangeAmount(const std::shared_ptr<InventoryData>& line, long long change,
                                    bool invokeNotifyEvent) const {
    line->SetAmount(static_cast<int>(line->Amount() + change));  // Added wide, as a save may hold any amount.
    InvokeEventInventoryChanged(line->GetItemSO());
    if (invokeNotifyEvent && notifyInventoryChangedChannel) notifyInventoryChangedChannel->RaiseEvent(line);
}

}  // namespace Kelmor
