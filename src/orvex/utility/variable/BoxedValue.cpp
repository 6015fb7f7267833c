#include "orvex/utility/variable/BoxedValue.h"

#include "engine/localization/NumberText.h"
#include "engine/text/Utf8.h"

namespace Orvex {

namespace NumberText = Engine::NumberText;

namespace {

std::string WithoutGroupSeparators(std::string number) {
    std::erase(number, ',');
    return number;
}

}  // namespace

std::string BoxedValue::ToText() const {
    if (const auto* flag = As<bool>()) return *flag ? "True" : "False";
    if (const auto* number = As<int>()) return std::to_string(*number);
    if (const auto* number = As<float>()) return NumberText::Shortest(*number);
    if (const auto* number = As<double>()) return NumberText::Shortest(*number);
    if (const auto* text = As<std::string>()) return *text;
    return "";
}

std::optional<bool> BoxedValue::ToBool() const {
    if (const auto* flag = As<bool>()) return *flag;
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
    if (const auto* number = As<int>()) return static_cast<float>(*number);
    return NumberText::ParseFloat(WithoutGroupSeparators(ToText()));
}

std::optional<double> BoxedValue::ToDouble() const {
    if (const auto* number = As<double>()) return *number;
    if (const auto* number = As<float>()) return *number;
    if (const auto* number = As<int>()) return *number;
    return NumberText::ParseDouble(WithoutGroupSeparators(ToText()));
}

}  // namespace Orvex
