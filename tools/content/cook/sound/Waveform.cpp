/*
 * Keeps interleaved samples in one vector and mixes, wraps, trims and scales them in place. Times
 * become indices through IndexAt, which lands on the first channel of a frame and so keeps the
 * channels aligned.
 */
#include "content/cook/sound/Waveform.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <stdexcept>

namespace Cook {

namespace {

constexpr float INAUDIBLE = 1e-4f;
constexpr double SHORTEST_STRETCH = 0.1;

}  // namespace

Waveform::Waveform(int channels, std::string_view bytes) : channels(channels), samples(bytes.size() / sizeof(float)) {
    if (!samples.empty()) std::memcpy(samples.data(), bytes.data(), samples.size() * sizeof(float));
}

double Waveform::Length() const {
    return static_cast<double>(samples.size()) / channels / SAMPLE_RATE;
}

std::string_view Waveform::Bytes() const {
    return {reinterpret_cast<const char*>(samples.data()), samples.size() * sizeof(float)};
}

void Waveform::Add(const Waveform& layer, double start) {
    std::size_t index = IndexAt(start);
    // Never shortens; a gap before `start` is filled with silence.
    samples.resize(std::max(samples.size(), index + layer.samples.size()));
    for (const float sample : layer.samples) samples[index++] += sample;
}

void Waveform::WrapAt(double length) {
    // At least one frame, so the modulo below never divides by zero. A tail longer than the loop
    // folds over several times, and a clip shorter than it is padded with silence.
    const std::size_t end = std::max<std::size_t>(IndexAt(length), channels);
    for (std::size_t index = end; index < samples.size(); ++index) samples[index % end] += samples[index];
    samples.resize(end);
}

void Waveform::TrimSilentEnd() {
    while (!samples.empty() && std::abs(samples.back()) < INAUDIBLE) samples.pop_back();
    // Rounds up to whole frames: 7 stereo samples become 8.
    samples.resize((samples.size() + channels - 1) / channels * channels);
}

double Waveform::Level() const {
    const std::size_t stretch = IndexAt(std::max(Length() / 10, SHORTEST_STRETCH));
    const float* const data = samples.data();
    double energy = 0;
    double most = 0;
    for (std::size_t index = 0, count = samples.size(); index < count; ++index) {
        energy += data[index] * data[index];
        // Drops the sample that leaves the sliding window, so `energy` covers the last `stretch`
        // samples without summing them anew.
        if (index >= stretch) energy -= data[index - stretch] * data[index - stretch];
        if (energy > most) most = energy;
    }
    return 10 * std::log10(most / static_cast<double>(stretch));
}

double Waveform::Peak() const {
    float peak = 0;
    for (const float sample : samples) peak = std::max(peak, std::abs(sample));
    return 20 * std::log10(peak);
}

void Waveform::SetLevel(double level, double ceiling) {
    // The smaller gain wins: with 7 dB missing to the level but 4 dB to the ceiling, the clip
    // gains 4. Silence measures as minus infinity, which makes the gain infinite.
    const double decibels = std::min(level - Level(), ceiling - Peak());
    if (!std::isfinite(decibels)) throw std::runtime_error("the clip is silent");
    const auto gain = static_cast<float>(std::pow(10, decibels / 20));
    for (float& sample : samples) sample *= gain;
}

std::size_t Waveform::IndexAt(double time) const {
    return static_cast<std::size_t>(std::llround(time * SAMPLE_RATE)) * channels;
}

}  // namespace Cook
