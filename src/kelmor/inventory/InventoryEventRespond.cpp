/*
 * Fires wired reactions when the held amount of an item meets a condition. Initialize tests each
 * respond against the amount of its own item at that moment, while a raise on a listened channel
 * tests them all for the raised item. Both end in TryRespond, which also enforces the one-time
 * rule through the set invokedResponds.
 */
#include "kelmor/inventory/InventoryEventRespond.h"

#include "engine/reflect/Type.h"
#include "kelmor/gameplay/player/PlayerDataSO.h"
#include "kelmor/inventory/ItemEventChannelSO.h"

namespace Kelmor {

ENGINE_REGISTER(InventoryEventRespond);

void InventoryEventRespond::EventRespond::Describe(Engine::Type<EventRespond>& type) {
    type.Field("oneTimeInvoke", &EventRespond::oneTimeInvoke)
        .Required("itemToCheck", &EventRespond::itemToCheck)
        .Field("checkOperation", &EventRespond::checkOperation)
        .Field("targetQuantity", &EventRespond::targetQuantity)
        .Field("onMatchEvent", &EventRespond::onMatchEvent);
}

bool InventoryEventRespond::EventRespond::IsMatch(const ItemSO* item, int currentQuantity) const {
    // The item is compared first, so an amount counts only for its own item. The casts to float
    // are exact for amounts up to 16,777,216.
    return itemToCheck == item &&
           Orvex::Utils::EvaluateNumberOperation(static_cast<float>(currentQuantity), checkOperation,
                                                 static_cast<float>(targetQuantity));
}

void InventoryEventRespond::Describe(Engine::Type<InventoryEventRespond>& type) {
    using Self = InventoryEventRespond;
    type.Required("playerData", &Self::playerData)
        .Required("initializeChannel", &Self::initializeChannel)
        .Field("listenOnChannels", &Self::listenOnChannels)
        .Field("responds", &Self::responds)
        .Action("Initialize", &Self::Initialize);
}

void InventoryEventRespond::OnCreated() {
    initializeChannel->RegisterListener({this, &InventoryEventRespond::Initialize});
    for (const auto& channel : listenOnChannels) channel->RegisterListener({this, &InventoryEventRespond::InvokeEvent});
}

void InventoryEventRespond::OnDestroyed() {
    initializeChannel->RemoveListener({this, &InventoryEventRespond::Initialize});
    for (const auto& channel : listenOnChannels) channel->RemoveListener({this, &InventoryEventRespond::InvokeEvent});
}

void InventoryEventRespond::Initialize() {
    for (const EventRespond& respond : responds) {
        const ItemSO* item = respond.itemToCheck.Get();
        TryRespond(item, playerData->GetItemAmount(item), respond);
    }
}

void InventoryEventRespond::InvokeEvent(ItemSO* item) {
    // Read once for the whole loop, as only responds for this one item can match.
    const int amount = playerData->GetItemAmount(item);
    for (const EventRespond& respond : responds) TryRespond(item, amount, respond);
}

// An amount that doesn't match returns before the set is touched, so it doesn't use up a one-time
// respond. The set holds addresses, so the elements of responds must stay in place. Initialize
// doesn't clear it, so calling that again won't repeat a one-time reaction, though it does repeat
// the others that match.
void InventoryEventRespond::TryRespond(const ItemSO* item, int currentQuantity, const EventRespond& respond) {
    if (!respond.IsMatch(item, currentQuantity)) return;
    // Remembered first: a reaction that changes the inventory comes back here.
    if (respond.oneTimeInvoke && !invokedResponds.insert(&respond).second) return;
    respond.InvokeEvent();
}

}  // namespace Kelmor
