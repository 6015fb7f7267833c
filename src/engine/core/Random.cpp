/*
 * Draws numbers from a single 64-bit state that every draw advances, so the order of calls matters
 * as much as the seed.
 */
#include "engine/core/Random.h"

#include <algorithm>
#include <random>

#include "engine/core/Application.h"
#include "engine/core/Math.h"

namespace Engine {

RandomGenerator& Random() {
    return Service<RandomGenerator>();
}

RandomGenerator::RandomGenerator() : state(App().Options().seed.value_or(std::random_device()())) {}

int RandomGenerator::Range(int from, int to) {
    // Taken in 64 bits, as the distance between two ints can overflow an int.
    const std::int64_t span = static_cast<std::int64_t>(to) - from;
    if (span == 0) return from;
    const auto offset = static_cast<std::int64_t>(Next() % static_cast<std::uint64_t>(std::abs(span)));
    // From 5 to 2 the span is -3 and the offset 0 to 2, which gives 5, 4 or 3.
    return static_cast<int>(span > 0 ? from + offset : from - offset);
}

int RandomGenerator::RangeInclusive(int from, int to) {
    // Being 64 bits wide, it keeps the count from overflowing; the count is at least 1, so the
    // remainder is defined.
    const std::int64_t lowest = std::min(from, to);
    const auto count = static_cast<std::uint64_t>(std::max(from, to) - lowest + 1);
    return static_cast<int>(lowest + static_cast<std::int64_t>(Next() % count));
}

float RandomGenerator::Range(float from, float to) {
    // Rounding in the interpolation could otherwise step just past a bound.
    return std::clamp(Lerp(from, to, Value()), std::min(from, to), std::max(from, to));
}

float RandomGenerator::Value() {
    constexpr std::uint64_t LARGEST = (1 << 24) - 1;  // A float holds every whole number up to here.
    return static_cast<float>(Next() & LARGEST) / LARGEST;
}

// SplitMix64: every seed is a good one, neighbouring seeds included.
std::uint64_t RandomGenerator::Next() {
    std::uint64_t bits = state += 0x9e3779b97f4a7c15;
    bits = (bits ^ (bits >> 30)) * 0xbf58476d1ce4e5b9;
    bits = (bits ^ (bits >> 27)) * 0x94d049bb133111eb;
    return bits ^ (bits >> 31);
}

}  // namespace Engine
