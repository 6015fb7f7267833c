#pragma once

#include "engine/reflect/WiredEvent.h"
#include "engine/scene/Component.h"

namespace Engine {
class Image;
class Text;
class Toggle;
}  // namespace Engine

namespace Kelmor {

class ShopItemSO;

/// One of the shop's goods, with the box that is ticked to buy it. How each state looks is wired in content.
class ShopEntry : public Engine::Component {
public:
    static void Describe(Engine::Type<ShopEntry>& type);

    const ShopItemSO* GetItemSO() const { return itemSO.Get(); }
    void SetItem(const ShopItemSO& item, Engine::Callback<bool> onPurchased);
    /// `isPurchased` is tonight's tick; `hasPurchased` says that the player owns one already.
    void UpdateState(bool isAvailable, bool isPurchased, bool hasPurchased);

protected:
    void OnCreated() override;

private:
    void OnPurchasedToggleChanged(bool isOn) { onPurchasedToggleChanged(isOn); }

    Engine::Ref<Engine::Toggle> purchasedToggle;
    Engine::Ref<Engine::Image> itemIconImage;
    Engine::Ref<Engine::Text> itemNameText;
    Engine::Ref<Engine::Text> itemPriceText;
    /// It must lock the toggle: nothing else stops a tick that the savings do not cover.
    Engine::WiredEvent onItemUnavailable;
    Engine::WiredEvent onItemAvailable;
    Engine::WiredEvent onItemPurchased;

    Engine::Ref<const ShopItemSO> itemSO;
    Engine::Callback<bool> onPurchasedToggleChanged;
};

}  // namespace Kelmor
