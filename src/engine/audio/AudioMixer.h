#pragma once

#include <string_view>
#include <vector>

#include "engine/audio/MixerGroup.h"

namespace Engine {

/// A tree of groups, some of whose volumes are exposed as named parameters, in decibels.
class AudioMixer : public Asset {
public:
    static void Describe(Type<AudioMixer>& type);

    const std::vector<Ref<MixerGroup>>& Groups() const { return groups; }

    /// Gives back exactly what was last set. Both throw for a parameter that no group exposes.
    float GetParameter(std::string_view parameter) const { return GroupExposing(parameter).Volume(); }
    void SetParameter(std::string_view parameter, float decibels) { GroupExposing(parameter).SetVolume(decibels); }

private:
    MixerGroup& GroupExposing(std::string_view parameter) const;
    void CheckParameters(Findings& findings) const;

    std::vector<Ref<MixerGroup>> groups;
};

}  // namespace Engine
