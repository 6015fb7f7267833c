/*
 * Lets one raise reach both the listeners that take a line and those that take its item.
 */
#include "kelmor/inventory/ItemEventChannelSO.h"

#include "engine/reflect/Type.h"

namespace Kelmor {

ENGINE_REGISTER(ItemEventChannelSO);

void ItemEventChannelSO::Describe(Engine::Type<ItemEventChannelSO>& type) {
    type.Base<BaseEventChannelSO>().Action("RaiseEvent",
                                           [](ItemEventChannelSO& self, ItemSO* item) { self.RaiseEvent(item); });
}

// The line must not be null. It is held by value, so its item can still be read if a listener
// drops the line from the inventory.
void ItemEventChannelSO::RaiseEvent(std::shared_ptr<InventoryData> line) const {
    onInventoryDataEvent.Raise(line);
    RaiseEvent(line->GetItemSO());
}

}  // namespace Kelmor
