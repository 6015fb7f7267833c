/*
 * Runs one event of a visit: it tests the extra conditions, then either adds an item to the
 * player's inventory or invokes the wired event. The trigger isn't tested here, so callers must
 * match it first.
 */
#include "kelmor/gameplay/visit/ActivityEventSO.h"

#include "engine/reflect/Type.h"
#include "kelmor/gameplay/GameManager.h"
#include "kelmor/gameplay/player/PlayerDataManager.h"
#include "kelmor/inventory/ItemSO.h"

namespace Kelmor {

ENGINE_REGISTER(ActivityEventSO);

void ActivityEventSO::Describe(Engine::Type<ActivityEventSO>& type) {
    type.Field("trigger", &ActivityEventSO::trigger)
        .Field("type", &ActivityEventSO::type)
        .Field("item", &ActivityEventSO::item)
        .Field("amount", &ActivityEventSO::amount)
        .Field("eventToInvoke", &ActivityEventSO::eventToInvoke)
        .Field("extraConditions", &ActivityEventSO::extraConditions)
        .Rule(&ActivityEventSO::CheckContent);
}

void ActivityEventSO::RunEvent() const {
    if (!CheckExtraConditions()) return;
    if (type == ActivityEventType::GiveItem) {
        GiveItem();
    } else {
        InvokeEvent();
    }
}

bool ActivityEventSO::CheckExtraConditions() const {
    return Orvex::VariableChecker::IsAllConditionMatch(extraConditions);
}

// Dereferences `item` without a test and so relies on the rule in CheckContent.
void ActivityEventSO::GiveItem() const {
    GameManager::Instance().playerDataManager->AddToInventory(*item, amount, /*invokeNotifyEvent=*/false);
}

void ActivityEventSO::CheckContent(Engine::Findings& findings) const {
    // Only the giving type needs an item, and it is the default type, so a new asset reports this
    // until it is filled in.
    if (type == ActivityEventType::GiveItem && !item)
        findings.Error("it needs an item to give, or 'type: InvokeEvent'");
}

}  // namespace Kelmor
