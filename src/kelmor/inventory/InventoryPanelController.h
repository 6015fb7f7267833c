#pragma once

#include <vector>

#include "engine/scene/Template.h"
#include "kelmor/inventory/InventoryData.h"

namespace Orvex {
class VoidEventChannelSO;
}

namespace Kelmor {

class InventoryEntry;
class ItemEventChannelSO;

/// The base of a view that fills a grid of slots from the inventory, and keeps it up to date.
class InventoryPanelController : public Engine::Component {
public:
    static void Describe(Engine::Type<InventoryPanelController>& type);

    /// Only the first call counts.
    void Initialize();
    void SetInventoryEntries();

protected:
    void OnCreated() override;
    void OnEnabled() override;
    void OnDestroyed() override;

    virtual void OnSetInventoryEntries(const InventoryDataList& lines);
    virtual void RegisterListener();
    virtual void UnregisterListener();
    /// The lines to show.
    virtual InventoryDataList GetInventoryData() const = 0;
    virtual void SortInventoryData(InventoryDataList& lines) const = 0;
    virtual void SetInventoryEntry(InventoryEntry& entry, const std::shared_ptr<InventoryData>& line) = 0;

    /// Adds an empty slot.
    InventoryEntry& CreateEntry();

private:
    void DestroyPreviewEntries();

    Engine::Ref<Orvex::VoidEventChannelSO> intializeChannel;
    bool autoSetOnEnable = true;
    int minimumEntry = 0;
    Engine::Template<InventoryEntry> entryPrefab;
    Engine::Ref<Engine::Object> entryParent;
    Engine::Ref<ItemEventChannelSO> onInventoryChangedChannel;

    std::vector<Engine::Ref<InventoryEntry>> inventoryEntries;
    bool hasDestoryEditorPreview = false;
    bool hasInit = false;
};

}  // namespace Kelmor
