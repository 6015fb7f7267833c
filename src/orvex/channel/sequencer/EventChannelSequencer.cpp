#include "orvex/channel/sequencer/EventChannelSequencer.h"

#include <algorithm>

#include "engine/core/Application.h"
#include "engine/reflect/Type.h"
#include "orvex/channel/sequencer/BaseChannelSequencerSettings.h"
#include "orvex/utility/DebugManager.h"

namespace Orvex {

namespace {

struct Shared {
    Engine::Ref<EventChannelSequencer> instance;
};

}  // namespace

ENGINE_REGISTER(EventChannelSequencer);

void EventChannelSequencer::Describe(Engine::Type<EventChannelSequencer>& type) {
    type.Field("sequencerSettingsList", &EventChannelSequencer::sequencerSettingsList)
        .Action("FinishEvent", &EventChannelSequencer::FinishEvent);
}

void EventChannelSequencer::AddToEventQueue(EventData eventData) {
    eventQueue.push_back(std::move(eventData));
    StartHeadOfQueue();
}

void EventChannelSequencer::FinishEvent(const std::string& eventName) {
    if (!currentEvent) return;
    const std::string name = "Play Event " + eventName;
    if (currentEvent->name == name) {
        Finish(currentEvent->ticket);
    } else {
        forceFinishEventList.push_back(name);
    }
}

void EventChannelSequencer::ClearEventQueue() {
    if (EventChannelSequencer* instance = Engine::Service<Shared>().instance.Get()) {
        instance->eventQueue.clear();
        instance->currentEvent.reset();
    }
}

void EventChannelSequencer::OnCreated() {
    std::erase(sequencerSettingsList, nullptr);
    Engine::Service<Shared>().instance = this;
}

void EventChannelSequencer::OnEnabled() {
    for (const auto& settings : sequencerSettingsList) {
        settings->Initialize(*this);
        settings->RegisterListener();
    }
}

void EventChannelSequencer::OnDisabled() {
    for (const auto& settings : sequencerSettingsList) settings->RemoveListener();
}

void EventChannelSequencer::StartHeadOfQueue() {
    while (!currentEvent && !eventQueue.empty()) {
        const EventData head = std::move(eventQueue.front());
        eventQueue.pop_front();
        if (!TakeForcedFinish(head.name) && head.action) Start(head);
    }
}

bool EventChannelSequencer::TakeForcedFinish(const std::string& name) {
    const auto entry = std::ranges::find(forceFinishEventList, name);
    if (entry == forceFinishEventList.end()) return false;
    forceFinishEventList.erase(entry);
    return true;
}

void EventChannelSequencer::Start(const EventData& eventData) {
    const std::uint64_t ticket = ++lastTicket;
    currentEvent = {eventData.name, ticket};
    try {
        eventData.action({this, [this, ticket] { Finish(ticket); }});
    } catch (const std::exception& error) {
        DebugManager::Log(fmt::format("Error: {0}", error.what()));
        // The action may have finished before it threw, and the next request be running by now.
        if (IsRunning(ticket)) currentEvent.reset();
    }
}

void EventChannelSequencer::Finish(std::uint64_t ticket) {
    if (!IsRunning(ticket)) return;
    currentEvent.reset();
    StartHeadOfQueue();
}

}  // namespace Orvex
