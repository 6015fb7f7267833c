#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/scene/Template.h"
#include "kelmor/notification/NotificationWindow.h"
#include "orvex/localization/LocTextHelper.h"

namespace Orvex {
class IntEventChannelSO;
class StringEventChannelSO;
class VoidEventChannelSO;
}  // namespace Orvex

namespace Kelmor {

class InventoryData;
class ItemEventChannelSO;
class OffenseEventChannelSO;
class OffenseSO;

/// Turns what happens in the booth into short messages. Each new one pushes the others down.
class NotificationManager : public Engine::Component {
public:
    static void Describe(Engine::Type<NotificationManager>& type);

    void ShowNotification(NotificationData data);

protected:
    void OnCreated() override;
    void OnDestroyed() override;

private:
    /// Calls `visit` with each channel that is set and the listener that belongs on it.
    void ForEachListener(auto visit);

    void ShowInventoryNotification(const std::shared_ptr<InventoryData>& line);
    void ShowTextNotification(const std::string& text);
    void ShowOffenseNotification(const OffenseSO* offense);
    void ShowEmptyTrunkNotification();
    void ShowCatMoneyNotification(int value);
    /// It gives the whole amount held, not the change.
    std::string GetInventoryNotificationText(const InventoryData& line) const;
    void PushOlderMessagesDown();

    Engine::Ref<Engine::Transform> notificationSpawnPoint;
    Engine::Template<NotificationWindow> notificationPrefab;
    Engine::Ref<Orvex::StringEventChannelSO> stringNotificationChannel;
    Engine::Ref<ItemEventChannelSO> notifyInventoryChangedChannel;
    Engine::Ref<OffenseEventChannelSO> onAddOffenseEventChannel;
    Engine::Ref<Orvex::VoidEventChannelSO> onEmptyTrunkChannel;
    Engine::Ref<Orvex::IntEventChannelSO> onTakeCatMoneyChannel;
    float iconScaleSize = 1.25f;
    Orvex::LocTextHelper inventoryAddItemNotificationFormat{"Item/Received_Notification"};
    Orvex::LocTextHelper inventoryRemovedItemNotificationFormat{"Item/Remove_Notification"};
    Orvex::LocTextHelper trunkEmptyNotificationFormat{"UI/Nothing Found"};
    float moveDownYPosition = -230;
    float duration = 0.5f;  // Seconds that the push takes.

    std::vector<Engine::Ref<NotificationWindow>> lastNotificationWindowList;
};

}  // namespace Kelmor
