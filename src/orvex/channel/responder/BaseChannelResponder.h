#pragma once

#include <span>
#include <vector>

#include "engine/core/Callback.h"
#include "engine/reflect/Reader.h"

namespace Engine {
template <class T>
class Type;
}

namespace Orvex {

/// An entry of an `EventChannelResponse`: it turns raises of channels into wired events.
class BaseChannelResponder : public Engine::Tracked {
public:
    virtual void RegisterListener() = 0;
    virtual void RemoveListener() = 0;
};

/// A responder to one `Channel`, or to a list of them, whose raises carry `Payload`. A new kind derives from this,
/// names it as its described base, and adds `PlayResponse` and its wired events.
template <class Channel, class... Payload>
class ChannelResponderOf : public BaseChannelResponder {
public:
    static void Describe(Engine::Type<ChannelResponderOf>& type) {
        type.Field("multipleChannel", &ChannelResponderOf::multipleChannel)
            .Field("eventChannelSO", &ChannelResponderOf::eventChannelSO)
            .Field("eventChannelSOList", &ChannelResponderOf::eventChannelSOList)
            .Rule(&ChannelResponderOf::CheckChannels);
    }

    void RegisterListener() override {
        for (const Engine::Ref<Channel>& channel : Channels()) {
            if (channel) channel->RegisterListener(Listener());
        }
    }

    void RemoveListener() override {
        for (const Engine::Ref<Channel>& channel : Channels()) {
            if (channel) channel->RemoveListener(Listener());
        }
    }

    virtual void PlayResponse(const Payload&... payload) = 0;

private:
    std::span<const Engine::Ref<Channel>> Channels() const {
        if (multipleChannel) return eventChannelSOList;
        return {&eventChannelSO, 1};
    }

    Engine::Callback<const Payload&...> Listener() { return {this, &ChannelResponderOf::PlayResponse}; }

    void CheckChannels(Engine::Findings& findings) const {
        if (Channels().empty() || !Channels().front()) {
            findings.Error("a responder needs 'eventChannelSO', or 'multipleChannel: true' and 'eventChannelSOList'");
        }
    }

    bool multipleChannel = false;
    Engine::Ref<Channel> eventChannelSO;
    std::vector<Engine::Ref<Channel>> eventChannelSOList;
};

}  // namespace Orvex
