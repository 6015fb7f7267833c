/*
 * Looks up enumerators by name or by number, with a linear search of the table built in Enum.h.
 */
#include "engine/reflect/Enum.h"

#include <algorithm>

namespace Engine::Detail {

const Enumerator* FindEnumerator(std::span<const Enumerator> all, std::string_view name) {
    const auto found = std::ranges::find(all, name, &Enumerator::name);
    // Unnamed numbers sit in the table under empty names, which an empty search would match.
    return name.empty() || found == all.end() ? nullptr : &*found;
}

std::string_view NameOfEnumerator(std::span<const Enumerator> all, int number) {
    const auto found = std::ranges::find(all, number, &Enumerator::number);
    return found == all.end() ? std::string_view() : found->name;
}

}  // namespace Engine::Detail
