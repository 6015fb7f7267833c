/*
 * Draws one line of the inventory as a picture and an optional number, and keeps the line for
 * later queries. SetEntry alone leaves the number as it was, so a reused slot shows the old one
 * until SetQuantity or SetEmpty runs.
 */
#include "kelmor/inventory/InventoryEntry.h"

#include "engine/reflect/Type.h"
#include "engine/render/Image.h"
#include "engine/text/Text.h"
#include "kelmor/inventory/InventoryData.h"

namespace Kelmor {

ENGINE_REGISTER(InventoryEntry);

void InventoryEntry::Describe(Engine::Type<InventoryEntry>& type) {
    type.Required("image", &InventoryEntry::image)
        .Field("quantityPanelImage", &InventoryEntry::quantityPanelImage)
        .Field("quantityText", &InventoryEntry::quantityText);
}

void InventoryEntry::SetEntry(std::shared_ptr<InventoryData> line) {
    inventoryData = std::move(line);
    // A line whose item isn't known is still kept; only its picture is hidden.
    const ItemSO* item = inventoryData->GetItemSO();
    SetImage(item ? item->GetSprite() : nullptr);
}

void InventoryEntry::SetEntryWithQuantity(const std::shared_ptr<InventoryData>& line) {
    SetEntry(line);
    SetQuantity(line->Amount());
}

void InventoryEntry::SetImage(Engine::Sprite* sprite) {
    image->SetSprite(sprite);
    image->SetEnabled(sprite != nullptr);
}

void InventoryEntry::SetQuantity(int quantity) {
    if (quantityText) quantityText->SetText(std::to_string(quantity));
    // The panel is shown for any amount, zero included.
    if (quantityPanelImage) quantityPanelImage->GetObject().SetActive(true);
}

void InventoryEntry::SetEmpty() {
    inventoryData = nullptr;
    SetImage(nullptr);
    if (quantityPanelImage) quantityPanelImage->GetObject().SetActive(false);
    if (quantityText) quantityText->SetText("");
}

}  // namespace Kelmor
