/*
 * Turns requests into sizes: SharedLength settles one case for the whole length, and SizeOf
 * applies it to each request in turn.
 */
#include "engine/ui/layout/SizeRequest.h"

#include "engine/core/Math.h"

namespace Engine {

float SizeRequest::SizeIn(float room) const {
    return std::max(min, flexible > 0 ? room : std::min(room, preferred));
}

SharedLength::SharedLength(const SizeRequest& total, float length) {
    if (length <= total.min) {
        preferredShare = 0;
        unused = length - total.min;
    } else if (length < total.preferred) {
        // A length of 150 between 100 and 200 gives 0.5. The two tests ensure that the divisor is
        // above 0.
        preferredShare = (length - total.min) / (total.preferred - total.min);
    } else if (total.flexible > 0) {
        roomPerWeight = (length - total.preferred) / total.flexible;
    } else {
        unused = length - total.preferred;
    }
}

float SharedLength::SizeOf(const SizeRequest& request) const {
    return Lerp(request.min, request.preferred, preferredShare) + request.flexible * roomPerWeight;
}

}  // namespace Engine
