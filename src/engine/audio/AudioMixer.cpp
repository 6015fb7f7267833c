/*
 * Finds mixer groups by the parameter they expose, for reading and setting volumes, and reports
 * names that are exposed twice.
 */
#include "engine/audio/AudioMixer.h"

#include <fmt/format.h>

#include "engine/reflect/Type.h"

namespace Engine {

ENGINE_REGISTER(AudioMixer);

void AudioMixer::Describe(Type<AudioMixer>& type) {
    type.Required("groups", &AudioMixer::groups).Rule(&AudioMixer::CheckParameters);
}

// The first match wins, and an empty name matches nothing, since it marks a group that exposes no
// parameter.
MixerGroup& AudioMixer::GroupExposing(std::string_view parameter) const {
    for (const Ref<MixerGroup>& group : groups) {
        if (group && !parameter.empty() && group->Parameter() == parameter) return *group;
    }
    throw std::out_of_range(fmt::format("{} has no parameter '{}'", Name(), parameter));
}

void AudioMixer::CheckParameters(Findings& findings) const {
    for (const Ref<MixerGroup>& group : groups) {
        // A group whose own name leads to an earlier group is a duplicate. The lookup cannot throw
        // here, as the group itself matches.
        if (group && !group->Parameter().empty() && group != &GroupExposing(group->Parameter())) {
            findings.Error(fmt::format("two groups expose '{}'", group->Parameter()), "groups");
        }
    }
}

}  // namespace Engine
