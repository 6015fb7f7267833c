/*
 * Decides whether the shop offers an item on a given day, and strips sprite tags from its name.
 */
#include "kelmor/gameplay/summary/ShopItemSO.h"

#include "engine/core/Application.h"
#include "engine/platform/Screen.h"
#include "engine/reflect/Type.h"
#include "orvex/utility/TextUtils.h"

namespace Kelmor {

ENGINE_REGISTER(ShopItemSO);

void ShopItemSO::Describe(Engine::Type<ShopItemSO>& type) {
    type.Base<ItemSO>()
        .Field("price", &ShopItemSO::price)
        .Field("dayToUnlock", &ShopItemSO::dayToUnlock)
        .Field("extraConditions", &ShopItemSO::extraConditions)
        .Field("conditionOperation", &ShopItemSO::conditionOperation)
        .Field("disableOnMobile", &ShopItemSO::disableOnMobile);
}

bool ShopItemSO::IsAvailable(int currentDay) const {
    // The unlock day itself counts: with `dayToUnlock` 3 the item is refused on day 2 and passes
    // on day 3.
    if (currentDay < dayToUnlock) return false;
    if (disableOnMobile && Engine::Service<Engine::Screen>().IsMobile()) return false;
    // `conditionOperation` joins the extra conditions with each other only; the day and mobile
    // tests must pass regardless.
    return Orvex::VariableChecker::IsConditionMatch(extraConditions, conditionOperation);
}

std::string ShopItemSO::ItemName() const {
    return Orvex::TextUtils::RemoveSpriteTags(ItemSO::ItemName());
}

}  // namespace Kelmor
