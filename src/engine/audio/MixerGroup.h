#pragma once

#include <optional>
#include <string>

#include "engine/content/Asset.h"

namespace Engine {

/// Cuts the low and the high end, and lifts or dips one band between them. Frequencies are in hertz.
struct Equalizer {
    static void Describe(Type<Equalizer>& type);

    float lowCut = 20;
    float highCut = 20000;
    float peakFrequency = 1000;
    float peakGain = 0;  // decibels
};

/// A node of the mixer's tree. What plays into it is filtered and amplified by it, and then by each group above it.
class MixerGroup : public Asset {
public:
    /// Decibels. At this volume or under it, nothing is heard.
    static constexpr float SILENCE = -80;

    static void Describe(Type<MixerGroup>& type);

    const MixerGroup* Parent() const { return parent.Get(); }
    /// The name under which the mixer exposes its volume; empty if it does not.
    const std::string& Parameter() const { return parameter; }

    /// In decibels.
    float Volume() const { return volume; }
    void SetVolume(float decibels) { volume = decibels; }
    /// The linear factor of all the volumes from here to the speakers.
    float Gain() const;

    const std::optional<Equalizer>& GetEqualizer() const { return equalizer; }
    /// From 0, clean, to 1.
    float Distortion() const { return distortion; }

private:
    void OnLoaded() override;
    void CheckParent(Findings& findings) const;

    Ref<MixerGroup> parent;
    std::string parameter;
    float volume = 0;
    std::optional<Equalizer> equalizer;
    float distortion = 0;
    bool wasItsOwnAncestor = false;
};

}  // namespace Engine
