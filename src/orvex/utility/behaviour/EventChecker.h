#pragma once

#include "engine/core/Ref.h"

namespace Engine {
template <class T>
class Type;
}

namespace Orvex {

class BaseEventChannelSO;

/// Remembers whether a channel has been raised since it began to listen. Content gives just the channel's name.
class EventChecker : public Engine::Tracked {
public:
    static void Describe(Engine::Type<EventChecker>& type);

    /// Only this forgets an earlier raise.
    void StartListen();
    void FinishListen();
    void MarkEventTriggered() { isEventTriggered = true; }
    bool IsEventTriggered() const { return isEventTriggered; }

    /// Raises the channel itself, unless that has been raised already.
    void RaiseIfNotTriggered();

private:
    Engine::Ref<BaseEventChannelSO> triggerChannel;
    bool isEventTriggered = false;
};

}  // namespace Orvex
