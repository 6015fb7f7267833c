#pragma once

#include <set>
#include <vector>

#include "engine/reflect/WiredEvent.h"
#include "engine/scene/Component.h"
#include "orvex/utility/Utils.h"

namespace Orvex {
class BaseEventChannelSO;
}

namespace Kelmor {

class ItemEventChannelSO;
class ItemSO;
class PlayerDataSO;

/// Runs wired reactions when the held amount of an item meets a condition. This is how an upgrade takes effect.
class InventoryEventRespond : public Engine::Component {
public:
    struct EventRespond {
        static void Describe(Engine::Type<EventRespond>& type);

        bool IsMatch(const ItemSO* item, int currentQuantity) const;
        void InvokeEvent() const { onMatchEvent.Invoke(); }

        bool oneTimeInvoke = false;
        Engine::Ref<ItemSO> itemToCheck;
        Orvex::Utils::NumberOperation checkOperation = Orvex::Utils::NumberOperation::MoreThanOrEqual;
        int targetQuantity = 1;
        Engine::WiredEvent onMatchEvent;
    };

    static void Describe(Engine::Type<InventoryEventRespond>& type);

    /// Tries every reaction on what is held now.
    void Initialize();
    /// Tries the reactions to one item.
    void InvokeEvent(ItemSO* item);

protected:
    void OnCreated() override;
    void OnStarted() override { Initialize(); }
    void OnDestroyed() override;

private:
    void TryRespond(const ItemSO* item, int currentQuantity, const EventRespond& respond);

    Engine::Ref<PlayerDataSO> playerData;
    Engine::Ref<Orvex::BaseEventChannelSO> initializeChannel;
    std::vector<Engine::Ref<ItemEventChannelSO>> listenOnChannels;
    std::vector<EventRespond> responds;

    std::set<const EventRespond*> invokedResponds;
};

}  // namespace Kelmor
