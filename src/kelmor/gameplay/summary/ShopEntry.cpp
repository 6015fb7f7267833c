/*
 * Shows one item for sale and hands each change of its toggle to the callback given with the item.
 * SetItem has to come before the first tick, because it supplies that callback; UpdateState then
 * sets the look.
 */
#include "kelmor/gameplay/summary/ShopEntry.h"

#include "engine/reflect/Type.h"
#include "engine/render/Image.h"
#include "engine/text/Text.h"
#include "engine/ui/widgets/Toggle.h"
#include "kelmor/gameplay/summary/ShopItemSO.h"

namespace Kelmor {

ENGINE_REGISTER(ShopEntry);

void ShopEntry::Describe(Engine::Type<ShopEntry>& type) {
    type.Required("purchasedToggle", &ShopEntry::purchasedToggle)
        .Required("itemIconImage", &ShopEntry::itemIconImage)
        .Required("itemNameText", &ShopEntry::itemNameText)
        .Required("itemPriceText", &ShopEntry::itemPriceText)
        .Required("onItemUnavailable", &ShopEntry::onItemUnavailable)
        .Required("onItemAvailable", &ShopEntry::onItemAvailable)
        .Field("onItemPurchased", &ShopEntry::onItemPurchased);
}

void ShopEntry::OnCreated() {
    purchasedToggle->onValueChanged.AddListener({this, &ShopEntry::OnPurchasedToggleChanged});
}

// May be called again with another item: the toggle listener is added once, and forwards to
// whichever callback is held at the time.
void ShopEntry::SetItem(const ShopItemSO& item, Engine::Callback<bool> onPurchased) {
    itemSO = &item;
    onPurchasedToggleChanged = std::move(onPurchased);
    itemIconImage->SetSprite(item.GetSprite());
    itemNameText->SetText(item.ItemName());
    itemPriceText->SetText(std::to_string(item.price));
}

void ShopEntry::UpdateState(bool isAvailable, bool isPurchased, bool hasPurchased) {
    // Set silently, so that a refresh does not come back as a new purchase.
    purchasedToggle->SetOnSilently(isPurchased);
    (isAvailable ? onItemAvailable : onItemUnavailable).Invoke();
    // Raised after the availability event, so it has the last word where both change the same
    // thing.
    if (hasPurchased) onItemPurchased.Invoke();
}

}  // namespace Kelmor
