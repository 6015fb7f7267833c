#pragma once

#include <cstdint>
#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>

/// Numbers as text, the same on every machine and in every language: a full stop, no grouping and no "-0".
namespace Engine::NumberText {

/// At most 7 significant digits for a float and 15 for a double: "2.5", "1500", "1.234568E+07", "NaN", "Infinity".
std::string General(float value);
std::string General(double value);

/// Exactly `decimals` digits after the point. Halves round away from zero.
std::string Fixed(float value, int decimals);
std::string Fixed(double value, int decimals);

/// The shortest text that parses back to the very same value: "0.1", "-12", "1e+20".
std::string Shortest(float value);
std::string Shortest(double value);

/// At least `digits` digits, with leading zeros after any sign.
std::string Padded(int value, int digits);

/// Fills "{0}", or "{1:00}" and "{1:D2}" for leading zeros; "{{" and "}}" are braces. Throws std::invalid_argument for
/// any other placeholder.
std::string Compose(std::string_view pattern, std::initializer_list<int> values);

/// These take white space around the number and one sign. They give nothing for any other extra, for a number that does
/// not fit, and for "inf", "nan" and hexadecimal. The real ones take an exponent.
std::optional<int> ParseInt(std::string_view text);
std::optional<std::int64_t> ParseInt64(std::string_view text);
std::optional<float> ParseFloat(std::string_view text);
std::optional<double> ParseDouble(std::string_view text);

}  // namespace Engine::NumberText
