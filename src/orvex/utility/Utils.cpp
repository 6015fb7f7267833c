/*
 * Implements the waits, random draws and comparisons that don't touch scene objects or text. The
 * waits are coroutines that suspend first and then run their callback once. IsInRange only chooses
 * an operation and leaves the test to EvaluateBetweenOperation, so bounds are compared in one
 * place. GetRandomPositionInRect draws each axis separately through the float RandomInclusive.
 */
#include "orvex/utility/Utils.h"

#include <fmt/format.h>

#include <algorithm>
#include <numeric>

#include "engine/platform/DisplayMode.h"
#include "orvex/utility/DebugManager.h"

namespace Orvex::Utils {

// The callback is taken by value so that the coroutine's frame holds it through the wait. A
// reference could dangle by the time it is called.
Engine::Routine WaitRoutine(float time, Engine::Callback<> callback) {
    co_await Engine::Wait::Seconds(time);
    callback();
}

Engine::Routine WaitForEndOfFrameRoutine(Engine::Callback<> callback) {
    co_await Engine::Wait::EndOfFrame();
    callback();
}

int RandomInclusive(int minValueInclusive, int maxValueInclusive) {
    return Engine::Random().RangeInclusive(minValueInclusive, maxValueInclusive);
}

float RandomInclusive(float minValueInclusive, float maxValueInclusive) {
    return Engine::Random().Range(minValueInclusive, maxValueInclusive);
}

size_t SelectRandomIndex(size_t itemCount, std::span<const float> weights) {
    // Index 0 is the fallback at the end, so there must be at least one item.
    if (itemCount == 0) throw std::out_of_range("cannot draw from nothing");
    if (itemCount != weights.size()) {
        DebugManager::LogError(
            fmt::format("Length items and weights not matchs. item:{0} - weights:{1}", itemCount, weights.size()));
    }
    // Subtracting the weights in turn finds the slice the draw fell into. With weights 1, 3 and 6,
    // a draw of 3.5 becomes 2.5 and then -0.5, so index 1 is returned, as for about 3 draws in 10.
    float remaining = Engine::Random().Range(0.0f, std::accumulate(weights.begin(), weights.end(), 0.0f));
    for (size_t i = 0; i < std::min(itemCount, weights.size()); ++i) {
        remaining -= weights[i];
        if (remaining <= 0) return i;
    }
    // Reached when there are no weights, or when rounding leaves a small remainder after the last
    // one.
    return 0;
}

Engine::Vec2 GetRandomPositionInRect(const Engine::Rect& spawnAreaRect, const Engine::Rect& spawnedObjectRect) {
    // Half the object's size keeps its edges inside: an object 2 wide in an area from 0 to 10 gets
    // centres from 1 to 9. The object must not be larger than the area, or `from` passes `to`.
    const Engine::Vec2 margin = spawnedObjectRect.Size() / 2.0f;
    const Engine::Vec2 from = spawnAreaRect.min + margin;
    const Engine::Vec2 to = spawnAreaRect.max - margin;
    return {RandomInclusive(from.x, to.x), RandomInclusive(from.y, to.y)};
}

bool IsInRange(float value, float lower, float upper, bool isInclusive) {
    using enum NumberOperationBetween;
    return EvaluateBetweenOperation(isInclusive ? In_In : Ex_Ex, value, lower, upper);
}

bool EvaluateNumberOperation(float a, NumberOperation operation, float b) {
    // The cases cover every enumerator, so the false below is left for a number cast to the enum
    // that names none of them.
    switch (operation) {
        case NumberOperation::LowerThan: return a < b;
        case NumberOperation::Equals: return a == b;
        case NumberOperation::MoreThan: return a > b;
        case NumberOperation::LowerThanOrEqual: return a <= b;
        case NumberOperation::NotEqual: return a != b;
        case NumberOperation::MoreThanOrEqual: return a >= b;
    }
    return false;
}

bool EvaluateBetweenOperation(NumberOperationBetween operation, float value, float lowerBound, float upperBound) {
    switch (operation) {
        case NumberOperationBetween::In_In: return lowerBound <= value && value <= upperBound;
        case NumberOperationBetween::In_Ex: return lowerBound <= value && value < upperBound;
        case NumberOperationBetween::Ex_In: return lowerBound < value && value <= upperBound;
        case NumberOperationBetween::Ex_Ex: return lowerBound < value && value < upperBound;
    }
    return false;
}

bool EvaluateBoolOperation(BoolOperation operation, bool a, bool b) {
    switch (operation) {
        case BoolOperation::OR: return a || b;
        case BoolOperation::AND: return a && b;
    }
    return false;
}

bool CheckContains(const std::vector<std::string>& list, const std::vector<std::string>& items) {
    // One shared entry is enough, and an empty list on either side gives false.
    return std::ranges::find_first_of(list, items) != list.end();
}

bool IsSameResolution(const Engine::DisplayMode& a, const Engine::DisplayMode& b) {
    return a == b;
}

int RoundAwayFromZero(float value) {
    // std::round goes to the nearest whole number, and only halves move away from zero: 2.4 gives
    // 2, 2.5 gives 3 and -2.5 gives -3.
    return Engine::TruncateToInt(std::round(value));
}

}  // namespace Orvex::Utils
