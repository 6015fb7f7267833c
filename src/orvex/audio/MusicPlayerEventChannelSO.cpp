/*
 * Sends a music request to two sets of receivers: the players get the clip and the continue flag,
 * the ordinary listeners just the clip.
 */
#include "orvex/audio/MusicPlayerEventChannelSO.h"

#include "engine/reflect/Type.h"

namespace Orvex {

ENGINE_REGISTER(MusicPlayerEventChannelSO);

void MusicPlayerEventChannelSO::Describe(Engine::Type<MusicPlayerEventChannelSO>& type) {
    // These actions leave `isContinueLast` at its default, so a clip raised from content starts at
    // its beginning.
    type.Base<BaseEventChannelSO>()
        .Action("RaiseEvent", [](MusicPlayerEventChannelSO& self, Engine::AudioClip* clip) { self.RaiseEvent(clip); })
        .Action("StopMusic", [](MusicPlayerEventChannelSO& self) { self.RaiseEvent(nullptr); });
}

void MusicPlayerEventChannelSO::RaiseEvent(Engine::Ref<Engine::AudioClip> audioClip, bool isContinueLast) const {
    OnEventRaised.Raise(audioClip, isContinueLast);
    TypedEventChannelSO::RaiseEvent(audioClip);
}

}  // namespace Orvex
