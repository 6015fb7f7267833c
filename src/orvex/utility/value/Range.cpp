/*
 * Describes both range types through one shared template and draws random numbers from them.
 */
#include "orvex/utility/value/Range.h"

#include <cstdint>

#include "engine/core/Random.h"
#include "engine/reflect/Type.h"

namespace Orvex {

namespace {

// Serves any type with these three members. The short form takes just the two bounds, so
// `inclusive` can be given only by name.
template <class R>
void DescribeRange(Engine::Type<R>& type) {
    type.Field("lower", &R::lower)
        .Field("upper", &R::upper)
        .Field("inclusive", &R::inclusive)
        .ShortForm([](R& range, const Engine::Node& node, Engine::Reader& reader) {
            reader.ReadItems(node, range.lower, range.upper);
        });
}

}  // namespace

void IntRange::Describe(Engine::Type<IntRange>& type) {
    DescribeRange(type);
}

int IntRange::GetRandomInt() const {
    // For 1 to 3, the inclusive draw can give 3, while the other ends at 2.
    return inclusive ? Engine::Random().RangeInclusive(lower, upper) : Engine::Random().Range(lower, upper);
}

float IntRange::GetRelativeDeviation(int value) const {
    // Widened before the subtraction, because the width of a range can exceed an int. The division
    // drops a remainder: 1 to 5 gives 5 / 2 = 2, so the value 3 deviates by (3 - 2) / 2 = 0.5.
    const std::int64_t half = (std::int64_t{upper} - lower + 1) / 2;
    return static_cast<float>(value - half) / static_cast<float>(half);
}

void FloatRange::Describe(Engine::Type<FloatRange>& type) {
    DescribeRange(type);
}

float FloatRange::GetRandomFloat() const {
    return Engine::Random().Range(lower, inclusive ? upper + 1 : upper);
}

}  // namespace Orvex
