/*
 * Supplies an item's picture tags for use in text, and has the default database configuration
 * check that the item is listed.
 */
#include "kelmor/inventory/ItemSO.h"

#include "engine/reflect/Type.h"
#include "orvex/save_system/database/DefaultDatabaseConfigSO.h"
#include "orvex/utility/TextUtils.h"

namespace Kelmor {

ENGINE_REGISTER(ItemSO);

void ItemSO::Describe(Engine::Type<ItemSO>& type) {
    type.Base<DatabaseableSO>()
        .Field("nameLocHelper", &ItemSO::nameLocHelper)
        .Required("itemImage", &ItemSO::itemImage)
        .Rule(&ItemSO::CheckCanBeSaved);
}

std::string ItemSO::GetIconSpriteText(float scaleSize) const {
    // Needs itemImage to be set, which Describe declares as required.
    return Orvex::TextUtils::GetIconSpriteText(*itemImage, scaleSize);
}

void ItemSO::CheckCanBeSaved(Engine::Findings& findings) const {
    // Names ItemSO and not the object's own class, so items of derived classes are checked under
    // the same type.
    Orvex::DefaultDatabaseConfigSO::CheckIsListed(*this, Engine::TypeOf<ItemSO>(), findings);
}

}  // namespace Kelmor
