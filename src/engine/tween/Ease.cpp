/*
 * Maps a share of time to a share of the way by means of a few base shapes and two reflections.
 * `Eased` settles both ends before it picks a shape, so rounding in a shape cannot spoil the exact
 * 0 and 1. The Back and Elastic forms leave the range from 0 to 1 on their way.
 */
#include "engine/tween/Ease.h"

#include <cmath>
#include <numbers>

namespace Engine {
namespace {

constexpr float PI = std::numbers::pi_v<float>;

// Each shape is written once, as its "In" form; the other forms are reflections of it.
using Shape = float (*)(float);

float Sine(float t) {
    return 1 - std::cos(t * PI / 2);
}

float Quad(float t) {
    return t * t;
}

float Cubic(float t) {
    return t * t * t;
}

float Back(float t) {
    constexpr float PULL = 1.7f;  // draws back by a tenth of the way
    return t * t * (t + PULL * (t - 1));
}

float Elastic(float t) {
    constexpr float SWINGS = 3.25f;
    // The quarter swing beyond three makes the sine 1 at t = 1, so the shape ends at 1.
    return std::pow(t, 6.0f) * std::sin(t * SWINGS * 2 * PI);
}

float Bounce(float t) {
    constexpr float HOPS = 3.5f;
    // The half hop at the end lets the shape finish at its peak, 1.
    return t * t * std::abs(std::sin(t * HOPS * PI));
}

float Out(Shape shape, float t) {
    return 1 - shape(1 - t);
}

float InOut(Shape shape, float t) {
    // Each half runs the whole shape at half height: `Quad` gives 0.125 at 0.25 and 0.875 at 0.75.
    return t < 0.5f ? shape(2 * t) / 2 : 1 - shape(2 - 2 * t) / 2;
}

}  // namespace

float Eased(Ease ease, float t) {
    if (t <= 0) return 0;
    if (t >= 1) return 1;
    switch (ease) {
        case Ease::Linear: return t;
        case Ease::InSine: return Sine(t);
        case Ease::OutSine: return Out(Sine, t);
        // Equals `InOut(Sine, t)`, whose halves join into a single cosine wave.
        case Ease::InOutSine: return (1 - std::cos(t * PI)) / 2;
        case Ease::InQuad: return Quad(t);
        case Ease::OutQuad: return Out(Quad, t);
        case Ease::InOutQuad: return InOut(Quad, t);
        case Ease::InCubic: return Cubic(t);
        case Ease::OutCubic: return Out(Cubic, t);
        case Ease::InOutCubic: return InOut(Cubic, t);
        case Ease::InBack: return Back(t);
        case Ease::OutBack: return Out(Back, t);
        case Ease::InOutBack: return InOut(Back, t);
        case Ease::OutElastic: return Out(Elastic, t);
        case Ease::OutBounce: return Out(Bounce, t);
        // The jump to 1 comes from the check at the top.
        case Ease::Step: return 0;
    }
    return t;
}

}  // namespace Engine
