/*
 * Latches whether a channel was raised since StartListen(), which clears the flag before it
 * registers. FinishListen() leaves the flag readable.
 */
#include "orvex/utility/behaviour/EventChecker.h"

#include <utility>

#include "engine/reflect/Type.h"
#include "orvex/channel/BaseEventChannelSO.h"

namespace Orvex {

void EventChecker::Describe(Engine::Type<EventChecker>& type) {
    type.Required("triggerChannel", &EventChecker::triggerChannel).ShortForm(&EventChecker::triggerChannel);
}

void EventChecker::StartListen() {
    isEventTriggered = false;
    triggerChannel->RegisterListener({this, &EventChecker::MarkEventTriggered});
}

void EventChecker::FinishListen() {
    triggerChannel->RemoveListener({this, &EventChecker::MarkEventTriggered});
}

// The flag is set before the raise, so a listener that calls this again does not raise the channel
// twice.
void EventChecker::RaiseIfNotTriggered() {
    if (!std::exchange(isEventTriggered, true)) triggerChannel->RaiseEvent();
}

}  // namespace Orvex
