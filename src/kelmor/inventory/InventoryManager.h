#pragma once

#include <memory>
#include <set>

#include "engine/scene/Component.h"
#include "kelmor/inventory/InventoryData.h"

namespace Kelmor {

class ItemEventChannelSO;

/// Keeps what the player owns, and announces every change. Amounts have no bounds, and a line stays when it runs out.
class InventoryManager : public Engine::Component {
public:
    static void Describe(Engine::Type<InventoryManager>& type);

    void AddToInventory(ItemSO& itemSO, int amount, bool invokeNotifyEvent);
    /// Nothing for an item that has no line.
    void RemoveFromInventory(ItemSO& itemSO, int amount, bool invokeNotifyEvent);
    void RemoveZeroAndNegativeItem();
    void ClearInventory();
    /// Without an item, only the listeners that take nothing hear it.
    void InvokeEventInventoryChanged(ItemSO* itemSO) const;

    /// None for an item that has no line.
    std::shared_ptr<InventoryData> GetInventoryData(const ItemSO& itemSO) const;
    InventoryDataList GetNonEmptyInventoryDataList() const;
    int GetItemAmount(const ItemSO& itemSO) const;
    bool HaveItemSO(const ItemSO& itemSO) const { return GetItemAmount(itemSO) > 0; }
    /// Whether it got its line in this scene.
    bool HasUnlockItemSO(const ItemSO& itemSO) const { return unlockedItemSet.contains(&itemSO); }

    /// In the order the items first came. The playthrough's record holds the same list, which is how it is saved.
    std::shared_ptr<InventoryDataList> inventoryDataList = std::make_shared<InventoryDataList>();

private:
    std::shared_ptr<InventoryData> AddLine(ItemSO& itemSO);
    void ChangeAmount(const std::shared_ptr<InventoryData>& line, long long change, bool invokeNotifyEvent) const;

    Engine::Ref<ItemEventChannelSO> notifyInventoryChangedChannel;
    Engine::Ref<ItemEventChannelSO> onInventoryChangedEvent;
    Engine::Ref<ItemEventChannelSO> onUnlockItemEvent;

    std::set<const ItemSO*> unlockedItemSet;
};

}  // namespace Kelmor
