/*
 * Fills a pool of slots from the lines that a derived view supplies. Initialize, reached from the
 * channel or from the first enable, starts the listening and does the first fill. After that each
 * change refills the whole grid through SetInventoryEntries. Slots are reused and never taken
 * away, so the grid only grows.
 */
#include "kelmor/inventory/InventoryPanelController.h"

#include <utility>

#include "engine/reflect/Type.h"
#include "kelmor/inventory/InventoryEntry.h"
#include "kelmor/inventory/ItemEventChannelSO.h"
#include "orvex/channel/VoidEventChannelSO.h"

namespace Kelmor {

void InventoryPanelController::Describe(Engine::Type<InventoryPanelController>& type) {
    using Self = InventoryPanelController;
    type.Required("intializeChannel", &Self::intializeChannel)
        .Field("autoSetOnEnable", &Self::autoSetOnEnable)
        .Field("minimumEntry", &Self::minimumEntry)
        .Required("entryPrefab", &Self::entryPrefab)
        .Required("entryParent", &Self::entryParent)
        .Required("onInventoryChangedChannel", &Self::onInventoryChangedChannel);
}

void InventoryPanelController::OnCreated() {
    intializeChannel->RegisterListener({this, &InventoryPanelController::Initialize});
}

void InventoryPanelController::OnEnabled() {
    if (!autoSetOnEnable) return;
    // On the first enable this registers the listener and fills the grid. On later ones it returns
    // at once, and the call after it brings the slots up to date.
    Initialize();
    SetInventoryEntries();
}

void InventoryPanelController::OnDestroyed() {
    intializeChannel->RemoveListener({this, &InventoryPanelController::Initialize});
    // An override of RegisterListener needs a matching override of this one, or its listener stays
    // behind.
    UnregisterListener();
}

void InventoryPanelController::Initialize() {
    // The flag is set before the work, so even a call made from inside Initialize returns and the
    // listener is registered once.
    if (std::exchange(hasInit, true)) return;
    RegisterListener();
    SetInventoryEntries();
}

void InventoryPanelController::SetInventoryEntries() {
    // Must come before any CreateEntry, since new slots go under the same parent and would be
    // destroyed with the preview ones.
    if (!std::exchange(hasDestoryEditorPreview, true)) DestroyPreviewEntries();
    // Emptied first, so slots past the last line don't keep old content. With a minimumEntry of 12
    // and 5 lines, 7 slots stay empty.
    for (const auto& entry : inventoryEntries) entry->SetEmpty();
    while (std::ssize(inventoryEntries) < minimumEntry) CreateEntry();

    InventoryDataList lines = GetInventoryData();
    SortInventoryData(lines);
    OnSetInventoryEntries(lines);
}

void InventoryPanelController::OnSetInventoryEntries(const InventoryDataList& lines) {
    for (size_t i = 0; i < lines.size(); ++i) {
        // When the slots run out, i equals their number, so CreateEntry adds the slot for exactly
        // this line.
        SetInventoryEntry(i < inventoryEntries.size() ? *inventoryEntries[i] : CreateEntry(), lines[i]);
    }
}

void InventoryPanelController::RegisterListener() {
    onInventoryChangedChannel->RegisterListener({this, &InventoryPanelController::SetInventoryEntries});
}

void InventoryPanelController::UnregisterListener() {
    onInventoryChangedChannel->RemoveListener({this, &InventoryPanelController::SetInventoryEntries});
}

InventoryEntry& InventoryPanelController::CreateEntry() {
    InventoryEntry& entry = entryPrefab.Instantiate(entryParent.Get());
    inventoryEntries.push_back(&entry);
    entry.SetEmpty();
    return entry;
}

void InventoryPanelController::DestroyPreviewEntries() {
    for (const auto* entry : entryParent->GetComponentsInChildren<InventoryEntry>(Engine::Search::IncludeInactive)) {
        entry->GetObject().Destroy();
    }
}

}  // namespace Kelmor
