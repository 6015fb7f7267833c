#pragma once

#include <string>

namespace Engine {

class Reader;
struct Node;
template <class V>
struct Codec;

/// A field that names a term. Content that names an unknown one is reported.
struct Term {
    /// The text in the current language, or the key itself when there is none.
    const std::string& Translate() const;

    explicit operator bool() const { return !key.empty(); }
    bool operator==(const Term&) const = default;

    std::string key;
};

template <>
struct Codec<Term> {
    static void Read(Term& term, const Node& node, Reader& reader);
};

}  // namespace Engine
