#include "kelmor/inventory/ItemSO.h"

#include "engine/reflect/Type.h"
#include "orvex/utility/TextUtils.h"

namespace Kelmor {

ENGINE_REGISTER(ItemSO);

void ItemSO::Describe(Engine::Type<ItemSO>& type) {
    type.Base<DatabaseableSO>().Field("nameLocHelper", &ItemSO::nameLocHelper).Field("itemImage", &ItemSO::itemImage);
}

std::string ItemSO::GetIconSpriteText(float scaleSize) const {
    return Orvex::TextUtils::GetIconSpriteText(*itemImage, scaleSize);
}

}  // namespace Kelmor
