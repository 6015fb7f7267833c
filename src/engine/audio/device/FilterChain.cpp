/*
 * Turns the groups from a voice's output upwards into a list of stages and runs blocks of samples
 * through them. Process sends a whole block through one stage before the next. A Biquad remembers
 * each channel's past between calls, so a voice's blocks must come in order and through its own
 * chain.
 */
#include "engine/audio/device/FilterChain.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/audio/MixerGroup.h"

namespace Engine {
namespace {

constexpr float FULL_DRIVE = 30;
/// About the peak of a cooked clip's usual waves. Distortion leaves a sample of this size as it is.
constexpr float TYPICAL_SAMPLE = 0.1f;

/// The two terms from which every filter's coefficients follow, for a Q of 1/sqrt(2).
struct Corner {
    Corner(float frequency, int sampleRate) {
        // The frequency as a share of half the sample rate, kept below 1, where alpha would be 0
        // and the filter would never settle. At 48000, 1000 Hz gives 0.042, and 30000 Hz is held
        // at 0.95, which is 22800 Hz.
        const float angle = std::numbers::pi_v<float> * std::clamp(2 * frequency / sampleRate, 0.0005f, 0.95f);
        cosine = std::cos(angle);
        alpha = std::sin(angle) / std::numbers::sqrt2_v<float>;
    }

    // AddEqualizer unpacks these two by position, so their order counts.
    float cosine;
    float alpha;
};

}  // namespace

FilterChain::FilterChain(const MixerGroup* output, int sampleRate) {
    for (const MixerGroup* group = output; group; group = group->Parent()) {
        if (group->Distortion() > 0) stages.emplace_back(SoftClip{group->Distortion() * FULL_DRIVE});
        if (const auto& equalizer = group->GetEqualizer()) AddEqualizer(*equalizer, sampleRate);
    }
}

void FilterChain::AddEqualizer(const Equalizer& equalizer, int sampleRate) {
    const auto [lowCos, lowAlpha] = Corner(equalizer.lowCut, sampleRate);
    const float high = (1 + lowCos) / 2;
    stages.emplace_back(Biquad{high, -2 * high, high, 1 + lowAlpha, -2 * lowCos, 1 - lowAlpha});

    const auto [highCos, highAlpha] = Corner(equalizer.highCut, sampleRate);
    const float low = (1 - highCos) / 2;
    stages.emplace_back(Biquad{low, 2 * low, low, 1 + highAlpha, -2 * highCos, 1 - highAlpha});

    const auto [peakCos, peakAlpha] = Corner(equalizer.peakFrequency, sampleRate);
    // Divided by 40 and not 20 because the gain at the peak is boost squared: 6 dB gives 1.41, and
    // so about 2 there. At 0 dB the stage changes nothing.
    const float boost = std::pow(10.0f, equalizer.peakGain / 40);
    stages.emplace_back(Biquad{1 + peakAlpha * boost, -2 * peakCos, 1 - peakAlpha * boost,  //
                               1 + peakAlpha / boost, -2 * peakCos, 1 - peakAlpha / boost});
}

void FilterChain::Process(std::span<StereoSample> samples) {
    const auto pass = [samples](auto& stage) {
        for (StereoSample& sample : samples) sample = {stage.Process(sample.left, 0), stage.Process(sample.right, 1)};
    };
    for (auto& stage : stages) std::visit(pass, stage);
}

float FilterChain::Biquad::Process(float input, int channel) {
    auto& [first, second] = memory[channel];
    const float output = (b0 * input + first) / a0;
    // Needs the old `second`, so it is set first. Both terms stay undivided by a0 until they enter
    // an output.
    first = b1 * input - a1 * output + second;
    second = b2 * input - a2 * output;
    return output;
}

float FilterChain::SoftClip::Process(float input, int) const {
    // With a drive of 30, 0.1 gives 0.1 * 4 / 4, while 1 gives 4 / 31, about 0.13.
    return input * (1 + drive * TYPICAL_SAMPLE) / (1 + drive * std::abs(input));
}

}  // namespace Engine
