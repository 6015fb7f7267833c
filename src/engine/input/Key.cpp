/*
 * Finds a key by its typed name, through the enumerator names that reflection supplies.
 */
#include "engine/input/Key.h"

#include <cctype>
#include <ranges>

namespace Engine {
namespace {

// Uses up `name` letter by letter; a rest means the typed text was too short, as "left" is for
// LeftShift.
bool IsSpellingOf(std::string_view typed, std::string_view name) {
    for (const unsigned char letter : typed) {
        if (letter == ' ') continue;
        if (name.empty() || std::tolower(letter) != std::tolower(name.front())) return false;
        name.remove_prefix(1);
    }
    return name.empty();
}

}  // namespace

std::optional<Key> FindKey(std::string_view name) {
    // Digits are named Digit0 and so on, so "7" becomes Digit0 + 7.
    if (name.size() == 1 && name[0] >= '0' && name[0] <= '9') {
        return static_cast<Key>(static_cast<int>(Key::Digit0) + name[0] - '0');
    }
    for (const Enumerator& key : Enumerators<Key>()) {
        if (!key.name.empty() && IsSpellingOf(name, key.name)) return static_cast<Key>(key.number);
    }
    return std::nullopt;
}

}  // namespace Engine
