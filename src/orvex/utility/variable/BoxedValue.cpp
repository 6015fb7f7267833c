/*
 * Converts a boxed value between its kinds, and to and from stored nodes. A conversion first looks
 * for a kind it can take directly and otherwise parses the result of `ToText`, which makes text
 * the common form between kinds. Reading a node has to work out the kind from the way the scalar
 * is written, while writing goes by the kind that is held.
 */
#include "orvex/utility/variable/BoxedValue.h"

#include "engine/localization/NumberText.h"
#include "engine/reflect/Codec.h"
#include "engine/text/Utf8.h"

namespace Orvex {

namespace NumberText = Engine::NumberText;

namespace {

// Turns "1,250.5" into "1250.5" ahead of a parse. Commas go wherever they stand, so "1,5" becomes
// "15" and not one and a half.
std::string WithoutGroupSeparators(std::string number) {
    std::erase(number, ',');
    return number;
}

// Goes from the strictest form to the loosest: "7" becomes an int, "7.5" a double, and "seven"
// stays text. With the two parsers swapped, whole numbers would come back as doubles.
BoxedValue FromUnquoted(const std::string& text) {
    if (text == "true" || text == "false") return text == "true";
    if (const auto whole = NumberText::ParseInt(text)) return *whole;
    if (const auto real = NumberText::ParseDouble(text)) return *real;
    return text;
}

}  // namespace

std::string BoxedValue::ToText() const {
    if (const auto* flag = As<bool>()) return *flag ? "True" : "False";
    if (const auto* number = As<int>()) return std::to_string(*number);
    if (const auto* number = As<float>()) return NumberText::Shortest(*number);
    if (const auto* number = As<double>()) return NumberText::Shortest(*number);
    if (const auto* text = As<std::string>()) return *text;
    // An empty value and an empty text look the same from here on; `IsEmpty` tells them apart.
    return "";
}

std::optional<bool> BoxedValue::ToBool() const {
    if (const auto* flag = As<bool>()) return *flag;
    // Lower case is needed because `ToText` writes "True", and it lets texts such as " TRUE "
    // count as well.
    const std::string word = Engine::Utf8::ToLower(Engine::Utf8::Trim(ToText()));
    if (word == "true") return true;
    if (word == "false") return false;
    return std::nullopt;
}

std::optional<int> BoxedValue::ToInt() const {
    if (const auto* number = As<int>()) return *number;
    return NumberText::ParseInt(ToText());
}

std::optional<float> BoxedValue::ToFloat() const {
    if (const auto* number = As<float>()) return *number;
    // Rounds to the nearest float where an int has too many digits: 16777217 becomes 16777216.
    if (const auto* number = As<int>()) return static_cast<float>(*number);
    return NumberText::ParseFloat(WithoutGroupSeparators(ToText()));
}

std::optional<double> BoxedValue::ToDouble() const {
    if (const auto* number = As<double>()) return *number;
    // Widening a float or an int to a double is exact, so neither needs the way through text.
    if (const auto* number = As<float>()) return *number;
    if (const auto* number = As<int>()) return *number;
    return NumberText::ParseDouble(WithoutGroupSeparators(ToText()));
}

}  // namespace Orvex

namespace Engine {

void Codec<Orvex::BoxedValue>::Read(Orvex::BoxedValue& value, const Node& node, Reader&) {
    // Cleared first, so that a node that is no scalar leaves the value empty and not with its
    // former content.
    value = {};
    // Quotes settle the kind: a quoted "12" stays text, while a bare 12 becomes an int.
    if (node.IsScalar()) value = node.quoted ? node.text : Orvex::FromUnquoted(node.text);
}

Node Codec<Orvex::BoxedValue>::Write(const Orvex::BoxedValue& value) {
    if (const auto* flag = value.As<bool>()) return Codec<bool>::Write(*flag);
    if (const auto* number = value.As<int>()) return Codec<int>::Write(*number);
    if (const auto* number = value.As<float>()) return Codec<float>::Write(*number);
    if (const auto* number = value.As<double>()) return Codec<double>::Write(*number);
    if (const auto* text = value.As<std::string>()) return Codec<std::string>::Write(*text);
    return {};
}

}  // namespace Engine
