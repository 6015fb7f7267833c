/*
 * Listens on up to five channels and opens a window for each message worth showing. The handlers
 * pass on a function that builds the wording, not a finished string, so that the window can build
 * it again when the language changes. Windows close by themselves, so the list of earlier ones may
 * hold references that have become null, and it is purged before each push.
 */
#include "kelmor/notification/NotificationManager.h"

#include <fmt/format.h>

#include <cstdlib>

#include "engine/reflect/Type.h"
#include "engine/scene/Transform.h"
#include "engine/tween/Tweens.h"
#include "kelmor/inventory/ItemEventChannelSO.h"
#include "kelmor/offense/OffenseEventChannelSO.h"
#include "kelmor/offense/OffenseSO.h"
#include "kelmor/offense/inspection/OffenseHolder.h"
#include "orvex/channel/IntEventChannelSO.h"
#include "orvex/channel/StringEventChannelSO.h"
#include "orvex/channel/VoidEventChannelSO.h"
#include "orvex/utility/ExtensionMethods.h"
#include "orvex/utility/TextUtils.h"

namespace Kelmor {
namespace {

// With the format text "Got {ITEM NAME}" and the item "Rb 50", this gives "Got Rb 50".
std::string NamingItem(const Orvex::LocTextHelper& format, std::string_view item) {
    return Orvex::TextUtils::Replace(format.Text(), "{ITEM NAME}", item);
}

}  // namespace

ENGINE_REGISTER(NotificationManager);

void NotificationManager::Describe(Engine::Type<NotificationManager>& type) {
    using Self = NotificationManager;
    type.Required("notificationSpawnPoint", &Self::notificationSpawnPoint)
        .Required("notificationPrefab", &Self::notificationPrefab)
        .Field("stringNotificationChannel", &Self::stringNotificationChannel)
        .Field("notifyInventoryChangedChannel", &Self::notifyInventoryChangedChannel)
        .Field("onAddOffenseEventChannel", &Self::onAddOffenseEventChannel)
        .Field("onEmptyTrunkChannel", &Self::onEmptyTrunkChannel)
        .Field("onTakeCatMoneyChannel", &Self::onTakeCatMoneyChannel)
        .Field("iconScaleSize", &Self::iconScaleSize)
        .Field("inventoryAddItemNotificationFormat", &Self::inventoryAddItemNotificationFormat)
        .Field("inventoryRemovedItemNotificationFormat", &Self::inventoryRemovedItemNotificationFormat)
        .Field("trunkEmptyNotificationFormat", &Self::trunkEmptyNotificationFormat)
        .Field("moveDownYPosition", &Self::moveDownYPosition)
        .Field("duration", &Self::duration);
}

// Registering and removing both walk this one list, so a channel added here is covered by both.
// The visitor has to be generic, because the channels take listeners with different arguments.
void NotificationManager::ForEachListener(auto visit) {
    using Self = NotificationManager;
    const auto on = [&](const auto& channel, auto operation) {
        if (channel) visit(*channel, operation);
    };
    on(stringNotificationChannel, &Self::ShowTextNotification);
    on(notifyInventoryChangedChannel, &Self::ShowInventoryNotification);
    on(onAddOffenseEventChannel, &Self::ShowOffenseNotification);
    on(onEmptyTrunkChannel, &Self::ShowEmptyTrunkNotification);
    on(onTakeCatMoneyChannel, &Self::ShowCatMoneyNotification);
}

void NotificationManager::OnCreated() {
    ForEachListener([this](auto& channel, auto operation) { channel.RegisterListener({this, operation}); });
}

void NotificationManager::OnDestroyed() {
    ForEachListener([this](auto& channel, auto operation) { channel.RemoveListener({this, operation}); });
}

void NotificationManager::ShowNotification(NotificationData data) {
    // The push comes before the new window joins the list. In the other order the new message
    // would be moved away from the spawn point as well.
    PushOlderMessagesDown();
    NotificationWindow& window = notificationPrefab.Instantiate(notificationSpawnPoint->GetObject().Parent());
    // The window is a sibling of the spawn point, not its child, so it has to copy the placement.
    Orvex::ExtensionMethods::SetRectTransformSameAs(window.GetTransform(), *notificationSpawnPoint);
    window.OpenWindow(std::move(data));
    lastNotificationWindowList.push_back(&window);
}

void NotificationManager::PushOlderMessagesDown() {
    // The loop below uses each reference without a check, so the null ones must go first.
    std::erase(lastNotificationWindowList, nullptr);
    for (const auto& window : lastNotificationWindowList) {
        Engine::Transform& place = window->GetTransform();
        // With the default step of -230, a window resting at y = 0 slides to -230, and a later
        // push from there takes it to -460.
        Engine::Tweens::MoveAnchored(place, place.AnchoredPosition() + Engine::Vec2(0, moveDownYPosition), duration);
    }
}

void NotificationManager::ShowInventoryNotification(const std::shared_ptr<InventoryData>& line) {
    if (line->Amount() == 0) return;
    // The function holds the line itself, not a finished text, so the amount is read afresh
    // whenever the wording is built. It also needs the manager, whose formats and icon size it
    // uses.
    ShowNotification({[self = Engine::Ref(this), line] { return self->GetInventoryNotificationText(*line); }});
}

void NotificationManager::ShowTextNotification(const std::string& text) {
    ShowNotification({[text] { return text; }});
}

void NotificationManager::ShowOffenseNotification(const OffenseSO* offense) {
    if (!offense || !offense->showNotification) return;
    // Only the pointer is kept, so the offense must outlive the window that shows it.
    ShowNotification({[offense] { return offense->notificationTextHelper.Text(); }});
}

void NotificationManager::ShowEmptyTrunkNotification() {
    ShowNotification({[format = trunkEmptyNotificationFormat] { return format.Text(); }});
}

void NotificationManager::ShowCatMoneyNotification(int value) {
    // Money borrows the wording for a received item: a value of 50 is named "Rb 50" in place of an
    // item. The format is captured by value, so this message does not depend on the manager later.
    ShowNotification({[format = inventoryAddItemNotificationFormat, value] {
        return NamingItem(format, fmt::format("Rb {}", value));
    }});
}

std::string NotificationManager::GetInventoryNotificationText(const InventoryData& line) const {
    const ItemSO* item = line.GetItemSO();
    if (!item || line.Amount() == 0) return "";
    // The sign picks the format and is then dropped from the number: 3 gives the received wording
    // with "x3", and -2 the removed wording with "x2".
    return NamingItem(
        line.Amount() > 0 ? inventoryAddItemNotificationFormat : inventoryRemovedItemNotificationFormat,
        fmt::format("{} {} x{}", item->ItemName(), item->GetIconSpriteText(iconScaleSize), std::llabs(line.Amount())));
}

}  // namespace Kelmor
