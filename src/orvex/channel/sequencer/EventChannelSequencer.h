#pragma once

#include <cstdint>
#include <deque>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/scene/Component.h"

namespace Orvex {

class BaseChannelSequencerSettings;

/// Runs requests that must not overlap one at a time, first in first out. A request that waits for another in the
/// same queue waits for ever, so fades, scenes and dialogue each have a sequencer of their own.
class EventChannelSequencer : public Engine::Component {
public:
    /// Starts a request. It is handed the callback that finishes it, of which only the first call counts.
    using Action = Engine::Callback<Engine::Callback<>>;

    struct EventData {
        std::string name;
        /// Without one the request finishes at once.
        Action action;
    };

    static void Describe(Engine::Type<EventChannelSequencer>& type);

    /// Starts the request inside this call when nothing is running.
    void AddToEventQueue(EventData eventData);
    /// Ends the request named "Play Event " + `eventName` if it is running, and skips it once if another is.
    void FinishEvent(const std::string& eventName);
    /// Makes the sequencer created last forget all its requests, without calling anything.
    static void ClearEventQueue();

protected:
    void OnCreated() override;
    void OnEnabled() override;
    void OnDisabled() override;

private:
    struct RunningEvent {
        std::string name;
        std::uint64_t ticket;
    };

    void StartHeadOfQueue();
    bool TakeForcedFinish(const std::string& name);
    void Start(const EventData& eventData);
    void Finish(std::uint64_t ticket);
    bool IsRunning(std::uint64_t ticket) const { return currentEvent && currentEvent->ticket == ticket; }

    std::vector<std::shared_ptr<BaseChannelSequencerSettings>> sequencerSettingsList;

    std::deque<EventData> eventQueue;
    std::vector<std::string> forceFinishEventList;
    std::optional<RunningEvent> currentEvent;
    std::uint64_t lastTicket = 0;
};

}  // namespace Orvex
