#pragma once

#include "engine/audio/AudioClip.h"
#include "orvex/channel/BaseEventChannelSO.h"

namespace Orvex {

/// Requests to play a clip once, as a sound effect.
class SFXPlayerEventChannelSO : public TypedEventChannelSO<Engine::Ref<Engine::AudioClip>> {
public:
    static void Describe(Engine::Type<SFXPlayerEventChannelSO>& type);
};

}  // namespace Orvex
