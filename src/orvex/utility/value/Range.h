#pragma once

namespace Engine {
template <class T>
class Type;
}

namespace Orvex {

/// Two bounds. Content writes "[lower, upper]", or the fields by name.
template <class T>
struct Range {
    Range() = default;
    Range(T lower, T upper) : lower(lower), upper(upper) {}

    T lower{};
    T upper{};
};

struct IntRange : Range<int> {
    using Range::Range;
    static void Describe(Engine::Type<IntRange>& type);

    int GetRandomInt() const;
    /// How far `value` lies from half the range's width, as a share of that half. The lower bound is not added: for 1
    /// to 10 the half is 5, so 5 gives 0 and 10 gives 1.
    float GetRelativeDeviation(int value) const;

    /// Whether `upper` itself can be drawn.
    bool inclusive = false;
};

struct FloatRange : Range<float> {
    using Range::Range;
    static void Describe(Engine::Type<FloatRange>& type);

    /// Both bounds can be drawn.
    float GetRandomFloat() const;

    /// Raises the top of the draw by a whole 1.
    bool inclusive = false;
};

}  // namespace Orvex
