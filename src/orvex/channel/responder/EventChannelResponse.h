#pragma once

#include <memory>
#include <vector>

#include "engine/scene/Component.h"
#include "orvex/channel/responder/BoolChannelResponder.h"
#include "orvex/channel/responder/ChannelResponder.h"

namespace Orvex {

/// Lets an object react to channels without code of its own. Its responders listen while it is enabled, or with
/// `registerOnAwake` from its creation to its destruction.
class EventChannelResponse : public Engine::Component {
public:
    static void Describe(Engine::Type<EventChannelResponse>& type);

    void RegisterListener();
    void RemoveListener();

protected:
    void OnCreated() override;
    void OnEnabled() override;
    void OnDisabled() override;
    void OnDestroyed() override;

private:
    void CallEachResponder(void (BaseChannelResponder::*operation)());

    bool registerOnAwake = false;
    std::vector<ChannelResponder> eventResponder;
    std::vector<BoolChannelResponder> boolEventResponder;
    std::vector<std::shared_ptr<BaseChannelResponder>> baseEventResponders;
};

}  // namespace Orvex
