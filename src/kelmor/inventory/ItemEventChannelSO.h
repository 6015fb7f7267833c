#pragma once

#include <memory>

#include "kelmor/inventory/InventoryData.h"
#include "orvex/channel/BaseEventChannelSO.h"

namespace Kelmor {

/// A channel whose raises carry an item, and may carry its whole inventory line.
class ItemEventChannelSO : public Orvex::TypedEventChannelSO<ItemSO*> {
public:
    using LineListener = Engine::Callback<const std::shared_ptr<InventoryData>&>;

    static void Describe(Engine::Type<ItemEventChannelSO>& type);

    using TypedEventChannelSO::RaiseEvent;
    using TypedEventChannelSO::RegisterListener;
    using TypedEventChannelSO::RemoveListener;

    void RegisterListener(LineListener listener) { onInventoryDataEvent.Add(std::move(listener)); }
    void RemoveListener(const LineListener& listener) { onInventoryDataEvent.Remove(listener); }
    /// Calls the listeners that take the line, then those that take the item, then those that take nothing.
    void RaiseEvent(std::shared_ptr<InventoryData> line) const;

private:
    Engine::Event<const std::shared_ptr<InventoryData>&> onInventoryDataEvent;
};

}  // namespace Kelmor
