#pragma once

#include <optional>
#include <string>
#include <variant>

namespace Engine {
class Reader;
struct Node;
template <class V>
struct Codec;
}  // namespace Engine

namespace Orvex {

/// The value of a variable whose kind is not known at compile time: nothing, a bool, an int, a float or a text.
/// A number from outside, such as a saved one, may also be a double until its variable has parsed it.
class BoxedValue {
public:
    BoxedValue() = default;
    BoxedValue(bool value) : value(value) {}
    BoxedValue(int value) : value(value) {}
    BoxedValue(float value) : value(value) {}
    BoxedValue(double value) : value(value) {}
    BoxedValue(std::string value) : value(std::move(value)) {}
    BoxedValue(const char* value) : value(std::string(value)) {}

    /// An empty text is a value like any other.
    bool IsEmpty() const { return As<std::monostate>() != nullptr; }

    /// The value when it is held as exactly a `T`, else none.
    template <class T>
    const T* As() const {
        return std::get_if<T>(&value);
    }

    // Conversions. Each gives what the value's text form parses to, so 2.5 is no int and 1 is no bool.
    std::string ToText() const;
    std::optional<bool> ToBool() const;
    std::optional<int> ToInt() const;
    std::optional<float> ToFloat() const;
    std::optional<double> ToDouble() const;

    bool operator==(const BoxedValue&) const = default;

private:
    std::variant<std::monostate, bool, int, float, double, std::string> value;
};

}  // namespace Orvex

/// Stored as a boolean, a number or a string. Anything else, as in a damaged file, reads as empty.
template <>
struct Engine::Codec<Orvex::BoxedValue> {
    static void Read(Orvex::BoxedValue& value, const Node& node, Reader& reader);
    static Node Write(const Orvex::BoxedValue& value);
};
