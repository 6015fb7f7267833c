#pragma once

#include <array>
#include <optional>
#include <span>
#include <string_view>
#include <type_traits>
#include <utility>

namespace Engine {

/// Enumerators are looked for from -1 up to this number. Specialise it beside an `enum class` that goes higher.
template <class E>
inline constexpr int LARGEST_ENUMERATOR = 64;

struct Enumerator {
    std::string_view name;  // Empty where the number has no name.
    int number = 0;
};

namespace Detail {

// The compiler spells the argument as "... [VALUE = Scope::Name]", or as a cast where it has no name.
template <auto VALUE>
constexpr std::string_view EnumeratorName() {
    std::string_view text = __PRETTY_FUNCTION__;
    text.remove_prefix(text.find("VALUE = "));
    text = text.substr(0, text.find_first_of(";]"));
    text.remove_prefix(text.find_last_of(":) ") + 1);
    return text[0] == '-' || (text[0] >= '0' && text[0] <= '9') ? std::string_view() : text;
}

template <class E, int... INDEX>
constexpr auto ListEnumerators(std::integer_sequence<int, INDEX...>) {
    return std::array{Enumerator{EnumeratorName<static_cast<E>(INDEX - 1)>(), INDEX - 1}...};
}

const Enumerator* FindEnumerator(std::span<const Enumerator> all, std::string_view name);
std::string_view NameOfEnumerator(std::span<const Enumerator> all, int number);

}  // namespace Detail

/// The names and numbers of an `enum class`, which needs no description of its own.
template <class E>
std::span<const Enumerator> Enumerators() {
    static constexpr auto ALL =
        Detail::ListEnumerators<E>(std::make_integer_sequence<int, LARGEST_ENUMERATOR<E> + 2>());
    return ALL;
}

/// Empty for a number that has no name.
template <class E>
std::string_view EnumName(E value) {
    return Detail::NameOfEnumerator(Enumerators<E>(), static_cast<int>(value));
}

template <class E>
std::optional<E> ParseEnum(std::string_view name) {
    const Enumerator* found = Detail::FindEnumerator(Enumerators<E>(), name);
    return found ? std::optional(static_cast<E>(found->number)) : std::nullopt;
}

}  // namespace Engine
