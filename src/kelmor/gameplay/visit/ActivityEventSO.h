#pragma once

#include <vector>

#include "engine/content/Asset.h"
#include "engine/reflect/WiredEvent.h"
#include "orvex/utility/condition/VariableChecker.h"

namespace Kelmor {

class ItemSO;

enum class ActivityEventTrigger { OnReach, OnSuccess, OnDeny, OnDetain };
enum class ActivityEventType { GiveItem, InvokeEvent };

/// Something that happens at a milestone of a visit: the driver gives an item, or a wired event runs.
class ActivityEventSO : public Engine::Asset {
public:
    static void Describe(Engine::Type<ActivityEventSO>& type);

    bool IsTriggerOfValue(ActivityEventTrigger other) const { return trigger == other; }
    /// Does nothing unless its conditions all hold.
    void RunEvent() const;

private:
    bool CheckExtraConditions() const;
    void GiveItem() const;
    void InvokeEvent() const { eventToInvoke.Invoke(); }
    void CheckContent(Engine::Findings& findings) const;

    ActivityEventTrigger trigger = ActivityEventTrigger::OnReach;
    ActivityEventType type = ActivityEventType::GiveItem;
    Engine::Ref<ItemSO> item;
    int amount = 0;
    Engine::WiredEvent eventToInvoke;
    std::vector<Orvex::VariableChecker> extraConditions;
};

}  // namespace Kelmor
