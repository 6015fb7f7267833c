#include "engine/tween/Keyframes.h"

#include <algorithm>
#include <array>
#include <tuple>

namespace Engine {
namespace {

// A smooth curve treats each number of a value on its own.
std::array<float, 1> ChannelsOf(float value) {
    return {value};
}
std::array<float, 2> ChannelsOf(Vec2 value) {
    return {value.x, value.y};
}
std::array<float, 4> ChannelsOf(Color value) {
    return {value.r, value.g, value.b, value.a};
}

/// The cubic from `from` to `to` that leaves and arrives with the given slopes.
float Hermite(float from, float to, float leaving, float arriving, float t) {
    const float rest = 1 - t;
    return from + (to - from) * t * t * (3 - 2 * t) + t * rest * (leaving * rest - arriving * t);
}

}  // namespace

template <class T>
T Keyframes<T>::Evaluate(float time) const {
    if (keys.empty()) return {};
    const auto next = std::ranges::upper_bound(keys, time, {}, &Key::time);
    if (next == keys.begin()) return keys.front().value;
    if (next == keys.end()) return keys.back().value;

    const size_t index = static_cast<size_t>(next - keys.begin()) - 1;
    const Key& previous = keys[index];
    const float span = next->time - previous.time;
    const float t = (time - previous.time) / span;
    if (next->ease) return Lerp(previous.value, next->value, Eased(*next->ease, t));

    auto value = ChannelsOf(previous.value);
    for (int channel = 0; channel < std::ssize(value); ++channel) {
        value[channel] = Hermite(value[channel], ChannelsOf(next->value)[channel], SlopeAt(index, channel) * span,
                                 SlopeAt(index + 1, channel) * span, t);
    }
    return std::apply([](auto... channels) { return T{channels...}; }, value);
}

template <class T>
float Keyframes<T>::SlopeAt(size_t key, int channel) const {
    // Keys that end where they began are a cycle, which passes through its seam. Others start and stop at rest.
    const size_t last = keys.size() - 1;
    const bool isEnd = key == 0 || key == last;
    if (isEnd && keys.front().value != keys.back().value) return 0;

    // The harmonic mean is never steep enough to overshoot.
    const float before = SlopeAfter(isEnd ? last - 1 : key - 1, channel);
    const float after = SlopeAfter(isEnd ? 0 : key, channel);
    return before * after > 0 ? 2 * before * after / (before + after) : 0;
}

template <class T>
float Keyframes<T>::SlopeAfter(size_t key, int channel) const {
    const float span = keys[key + 1].time - keys[key].time;
    return span > 0 ? (ChannelsOf(keys[key + 1].value)[channel] - ChannelsOf(keys[key].value)[channel]) / span : 0;
}

template class Keyframes<float>;
template class Keyframes<Vec2>;
template class Keyframes<Color>;

}  // namespace Engine
