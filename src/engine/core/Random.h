#pragma once

#include <cstdint>
#include <iterator>
#include <stdexcept>

namespace Engine {

/// A small generator whose draws depend on its seed alone, whatever the compiler or library.
class RandomGenerator {
public:
    /// Takes the application's seed, if it has one.
    RandomGenerator();
    explicit RandomGenerator(std::uint64_t seed) : state(seed) {}

    /// From `from` up to but never `to`, in either order. Equal bounds give that number.
    int Range(int from, int to);
    /// Between the bounds, in either order. Both can be drawn.
    int RangeInclusive(int from, int to);
    /// Between the bounds, in either order. Both can be drawn.
    float Range(float from, float to);
    /// From 0 to 1, both included.
    float Value();

    /// One of the items, each as likely as the next. Throws when there are none.
    template <class Items>
    auto& Pick(Items& items) {
        if (std::empty(items)) throw std::out_of_range("cannot draw from nothing");
        return *std::next(std::begin(items), Range(0, static_cast<int>(std::size(items))));
    }

private:
    std::uint64_t Next();

    std::uint64_t state;
};

/// The generator that all game logic draws from: `Random().Range(0, 6)`.
RandomGenerator& Random();

}  // namespace Engine
