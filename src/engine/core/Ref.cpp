/*
 * Keeps the record that tells weak references whether their target lives; the owner and each
 * reference count as holders, and the last to let go deletes it.
 */
#include "engine/core/Ref.h"

#include <fmt/format.h>

#include <stdexcept>

#include "engine/core/TypeName.h"

namespace Engine {

Tracked::~Tracked() {
    if (!lifeline) return;
    // Must precede the release, which may delete the record.
    lifeline->alive = false;
    Release(lifeline);
}

void Tracked::ExpireRefs() {
    // Made even when nobody refers yet, so that later references read empty too.
    if (!lifeline) lifeline = new Lifeline;
    lifeline->alive = false;
}

Tracked::Lifeline* Tracked::Watch() const {
    if (!lifeline) lifeline = new Lifeline;
    ++lifeline->holders;
    return lifeline;
}

void Tracked::Release(Lifeline* lifeline) {
    if (--lifeline->holders == 0) delete lifeline;
}

void Tracked::ThrowEmpty(const std::type_info& pointerType, bool wasSet) {
    std::string name = TypeName(pointerType);
    name.pop_back();  // The pointer's type is known even where the target's is incomplete.
    throw std::logic_error(
        fmt::format("used a reference to a {} that {}", name, wasSet ? "is destroyed" : "is not set"));
}

}  // namespace Engine
