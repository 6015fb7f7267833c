#pragma once

#include <memory>
#include <string>
#include <vector>

#include "kelmor/inventory/ItemSO.h"
#include "orvex/save_system/ISaveable.h"

namespace Kelmor {

/// One line of the inventory: an item and how many are held, which may be none or fewer.
class InventoryData : public Orvex::ISaveable {
public:
    static void Describe(Engine::Type<InventoryData>& type);

    InventoryData() = default;
    InventoryData(ItemSO* itemSO, int amount);

    /// None for a saved id that the game does not know. Such a line is kept, and nothing matches it.
    template <class T = ItemSO>
    T* GetItemSO() const {
        return dynamic_cast<T*>(itemSO.Get());
    }
    bool IsSameItem(const ItemSO& item) const { return itemSO == &item; }

    int Amount() const { return amount; }
    void SetAmount(int newAmount) { amount = newAmount; }

    /// The item's saved id, which names it once the line is linked.
    const std::string& ItemObjectId() const { return itemObjectId; }
    void SetReferenceId();
    void LoadSOReferences() override;
    std::shared_ptr<ISaveable> Clone() const override { return std::make_shared<InventoryData>(*this); }

private:
    Engine::Ref<ItemSO> itemSO;
    std::string itemObjectId;
    int amount = 0;
};

using InventoryDataList = std::vector<std::shared_ptr<InventoryData>>;

}  // namespace Kelmor
