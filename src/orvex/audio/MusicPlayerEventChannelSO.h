#pragma once

#include "engine/audio/AudioClip.h"
#include "orvex/channel/BaseEventChannelSO.h"

namespace Orvex {

/// Requests for music. No clip asks for silence.
class MusicPlayerEventChannelSO : public TypedEventChannelSO<Engine::Ref<Engine::AudioClip>> {
public:
    static void Describe(Engine::Type<MusicPlayerEventChannelSO>& type);

    /// With `isContinueLast` the clip goes on from where it was left.
    void RaiseEvent(Engine::Ref<Engine::AudioClip> audioClip, bool isContinueLast = false) const;

    /// The players, which add and remove themselves. They are called before the listeners.
    Engine::Event<const Engine::Ref<Engine::AudioClip>&, bool> OnEventRaised;
};

}  // namespace Orvex
