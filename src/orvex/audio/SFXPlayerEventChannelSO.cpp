/*
 * Lets content request a sound effect by passing a clip to the `RaiseEvent` that the channel
 * inherits.
 */
#include "orvex/audio/SFXPlayerEventChannelSO.h"

#include "engine/reflect/Type.h"

namespace Orvex {

ENGINE_REGISTER(SFXPlayerEventChannelSO);

void SFXPlayerEventChannelSO::Describe(Engine::Type<SFXPlayerEventChannelSO>& type) {
    type.Base<BaseEventChannelSO>().Action(
        "RaiseEvent", [](SFXPlayerEventChannelSO& self, Engine::AudioClip* clip) { self.RaiseEvent(clip); });
}

}  // namespace Orvex
