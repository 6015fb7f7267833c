/*
 * Saves a line as an item id and an amount, and looks the item up again by that id.
 */
#include "kelmor/inventory/InventoryData.h"

#include "engine/reflect/Type.h"
#include "orvex/save_system/database/DatabaseRegistrySO.h"

namespace Kelmor {

ENGINE_REGISTER(InventoryData);

void InventoryData::Describe(Engine::Type<InventoryData>& type) {
    // itemSO is not among the fields, so a loaded line has no item until LoadSOReferences has run.
    type.Field("itemObjectId", &InventoryData::itemObjectId).Field("_amount", &InventoryData::amount);
}

InventoryData::InventoryData(ItemSO* itemSO, int amount) : itemSO(itemSO), amount(amount) {
    SetReferenceId();
}

void InventoryData::SetReferenceId() {
    itemObjectId = itemSO ? itemSO->ObjectId() : "";
}

void InventoryData::LoadSOReferences() {
    itemSO = Orvex::DatabaseRegistrySO::GetAsset<ItemSO>(itemObjectId);
}

}  // namespace Kelmor
