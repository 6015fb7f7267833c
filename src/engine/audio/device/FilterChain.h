#pragma once

#include <span>
#include <variant>
#include <vector>

#include "engine/audio/device/VorbisReader.h"

namespace Engine {

class MixerGroup;
struct Equalizer;

/// The equalisers and distortions between a group and the speakers, for one voice. They are ours because OpenAL's own
/// cannot feed one another, and come after the volume, so that a quiet radio would lose its rasp.
class FilterChain {
public:
    FilterChain(const MixerGroup* output, int sampleRate);

    bool IsEmpty() const { return stages.empty(); }
    void Process(std::span<StereoSample> samples);

private:
    /// A second-order filter.
    struct Biquad {
        float Process(float input, int channel);

        float b0, b1, b2, a0, a1, a2;
        float memory[2][2] = {};
    };

    struct SoftClip {
        float Process(float input, int channel) const;

        float drive;
    };

    void AddEqualizer(const Equalizer& equalizer, int sampleRate);

    std::vector<std::variant<Biquad, SoftClip>> stages;
};

}  // namespace Engine
