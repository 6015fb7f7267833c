#include "orvex/channel/responder/EventChannelResponse.h"

#include "engine/reflect/Type.h"

namespace Orvex {

ENGINE_REGISTER(EventChannelResponse);

void EventChannelResponse::Describe(Engine::Type<EventChannelResponse>& type) {
    type.Field("registerOnAwake", &EventChannelResponse::registerOnAwake)
        .Field("eventResponder", &EventChannelResponse::eventResponder)
        .Field("boolEventResponder", &EventChannelResponse::boolEventResponder)
        .Field("baseEventResponders", &EventChannelResponse::baseEventResponders);
}

void EventChannelResponse::RegisterListener() {
    CallEachResponder(&BaseChannelResponder::RegisterListener);
}

void EventChannelResponse::RemoveListener() {
    CallEachResponder(&BaseChannelResponder::RemoveListener);
}

void EventChannelResponse::OnCreated() {
    if (registerOnAwake) RegisterListener();
}

void EventChannelResponse::OnEnabled() {
    if (!registerOnAwake) RegisterListener();
}

void EventChannelResponse::OnDisabled() {
    if (!registerOnAwake) RemoveListener();
}

void EventChannelResponse::OnDestroyed() {
    if (registerOnAwake) RemoveListener();
}

void EventChannelResponse::CallEachResponder(void (BaseChannelResponder::*operation)()) {
    for (ChannelResponder& responder : eventResponder) (responder.*operation)();
    for (BoolChannelResponder& responder : boolEventResponder) (responder.*operation)();
    for (const auto& responder : baseEventResponders) {
        if (responder) (*responder.*operation)();
    }
}

}  // namespace Orvex
