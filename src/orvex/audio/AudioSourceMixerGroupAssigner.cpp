/*
 * Swaps the mixer group on an audio source for the one that `SoundManager` holds under the same
 * name. When the lookup finds nothing, the method schedules itself again for the end of the frame,
 * and after `maxTries` retries it gives up without a message.
 */
#include "orvex/audio/AudioSourceMixerGroupAssigner.h"

#include "engine/audio/AudioSource.h"
#include "engine/reflect/Type.h"
#include "orvex/audio/SoundManager.h"
#include "orvex/utility/DebugManager.h"
#include "orvex/utility/Utils.h"

namespace Orvex {

ENGINE_REGISTER(AudioSourceMixerGroupAssigner);

void AudioSourceMixerGroupAssigner::Describe(Engine::Type<AudioSourceMixerGroupAssigner>& type) {
    type.Field("maxTries", &AudioSourceMixerGroupAssigner::maxTries)
        .Action("AssignAudioSourceOutput", &AudioSourceMixerGroupAssigner::AssignAudioSourceOutput);
}

void AudioSourceMixerGroupAssigner::AssignAudioSourceOutput() {
    if (!source) return;
    if (!source->Output()) {
        DebugManager::LogWarning(GetObject().Name() + " is missing its output mixer group", &GetObject());
    } else if (Engine::MixerGroup* group = SoundManager::TryGetMixerGroup(source->Output()->Name())) {
        if (group != source->Output()) source->SetOutput(group);
    } else if (currentTries < maxTries) {
        // The count is not reset, so later calls share the same allowance. With the default of 3
        // there are up to four lookups: the first and three retries.
        ++currentTries;
        StartRoutine(Utils::WaitForEndOfFrameRoutine({this, &AudioSourceMixerGroupAssigner::AssignAudioSourceOutput}));
    }
}

void AudioSourceMixerGroupAssigner::OnCreated() {
    source = GetComponent<Engine::AudioSource>();
    AssignAudioSourceOutput();
}

}  // namespace Orvex
