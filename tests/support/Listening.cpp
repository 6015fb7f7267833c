/*
 * Runs the application for a while, collects the left channel of each frame's mix, and measures
 * it.
 */
#include "support/Listening.h"

#include <algorithm>
#include <cmath>

#include "engine/audio/Audio.h"
#include "engine/core/Application.h"

namespace Testing {

Heard Listen(float seconds) {
    constexpr float FRAME = 1.0f / 60;
    std::vector<float> left;
    for (long frames = std::lround(seconds / FRAME); frames > 0; --frames) {
        Engine::App().RunFrame(FRAME);
        const std::vector<float>& mix = Engine::Service<Engine::Audio>().LastMix();
        // Samples of the two channels alternate, so the left one has the even indexes.
        for (size_t i = 0; i < mix.size(); i += 2) left.push_back(mix[i]);
    }

    Heard heard;
    float energy = 0;
    // Starts at 1 because each step looks back one sample.
    for (size_t i = 1; i < left.size(); ++i) {
        energy += left[i] * left[i];
        heard.peak = std::max(heard.peak, std::abs(left[i]));
        heard.sharpestEdge = std::max(heard.sharpestEdge, std::abs(left[i] - left[i - 1]));
        // Counts rising zero crossings: 440 of them in 2 seconds add up to 220 Hz.
        if (left[i - 1] < 0 && left[i] >= 0) heard.frequency += 1 / seconds;
    }
    // The energy is already squared, hence 10 and not 20.
    heard.level = 10 * std::log10(energy / static_cast<float>(left.size()));
    return heard;
}

}  // namespace Testing
