// The operations of Utils.h that make or read text.

#include <fmt/format.h>

#include <regex>

#include "engine/core/Application.h"
#include "engine/localization/DatePattern.h"
#include "engine/localization/NumberText.h"
#include "engine/text/Utf8.h"
#include "orvex/utility/Utils.h"

namespace Orvex::Utils {

namespace DatePattern = Engine::DatePattern;
namespace NumberText = Engine::NumberText;
namespace Utf8 = Engine::Utf8;

namespace {

// Tried in this order by GetDateTime once the caller's format and the ISO form have failed. The
// day comes first in each, so 03/04 is the third of April.
constexpr std::string_view FALLBACK_DATE_PATTERNS[] = {"dd/MM/yyyy HH.mm.ss", "dd.MM.yyyy HH.mm.ss",
                                                       "dd.MM.yyyy HH:mm:ss"};

const char* PlusSign(float value) {
    // Negative numbers bring their own minus in the number text, and zero takes no sign.
    return value > 0 ? "+" : "";
}

}  // namespace

std::string NumberFormating(float value, bool useSign, bool zeroIsEmpty) {
    if (value == 0 && zeroIsEmpty) return "";
    if (useSign) {
        // Below 1 in magnitude the fraction is kept, as rounding could leave nothing of it: 0.25
        // gives "+0.25", while 2.4 gives "+2".
        return PlusSign(value) + (std::abs(value) < 1 ? NumberText::General(value) : NumberText::Fixed(value, 0));
    }
    std::string magnitude = NumberText::General(value);
    // The unsigned form isn't rounded to a whole number: -2.5 gives "2.5".
    std::erase_if(magnitude, [](char character) { return character == '-' || character == '+'; });
    return magnitude;
}

std::string NumberFormating(int value, bool useSign) {
    // A float holds whole numbers exactly up to 16,777,216. Zero is written as "0" here, never as
    // empty text.
    return NumberFormating(static_cast<float>(value), useSign, false);
}

std::string GetValueWithPostfix(float value, std::string_view postfix) {
    if (value == 0 && postfix.empty()) return "";
    return fmt::format("{}{}{} ", PlusSign(value), NumberText::General(value), postfix);
}

std::string ConvertToStringTime(int seconds, std::string_view timeFormat) {
    // Hours don't wrap into days: 90061 seconds give 25, 1 and 1.
    return NumberText::Compose(timeFormat, {seconds / 3600, seconds / 60 % 60, seconds % 60});
}

const Engine::Culture& EnCulture() {
    return Engine::Culture::English();
}

std::string GetTimeString(Engine::DateTime dateTime, std::string_view format) {
    // A default DateTime counts as no date. GetDateTime returns the same value for text it can't
    // read, so passing that on here writes the current time.
    if (dateTime == Engine::DateTime()) dateTime = Engine::DateTime(Engine::App().UniversalNow());
    return DatePattern::Format(dateTime, format, EnCulture());
}

std::string GetTimeNow(std::string_view format) {
    return GetTimeString(Engine::DateTime(Engine::App().Now()), format);
}

bool ValidateTime(std::string_view time, std::string_view format) {
    // Stricter than GetDateTime: empty text and the fallback forms are refused.
    return !time.empty() && DatePattern::Parse(time, format).has_value();
}

Engine::DateTime GetDateTime(std::string_view time, std::string_view format) {
    if (time.empty()) return Engine::DateTime(Engine::App().Now());
    // The caller's format goes first, so text that fits several patterns is read the way the
    // caller expects.
    if (const auto date = DatePattern::Parse(time, format)) return *date;
    if (const auto date = DatePattern::ParseIso(time)) return *date;
    for (const std::string_view pattern : FALLBACK_DATE_PATTERNS) {
        if (const auto date = DatePattern::Parse(time, pattern)) return *date;
    }
    return {};
}

std::string QuoteText(std::string_view text) {
    return fmt::format("'{}'", text);
}

std::vector<std::string> GetParameterListOnText(std::string_view text) {
    std::vector<std::string> parameters;
    // The search resumes right after each opening brace, so "{{name}" still yields "{name}". "{max
    // hp}" is skipped because a blank, not a brace, follows the first word. Repeated names are
    // listed again.
    for (size_t open = text.find('{'); open != text.npos; open = text.find('{', open + 1)) {
        const std::string_view rest = text.substr(open + 1);
        const std::string_view name = Utf8::LeadingWord(rest);
        if (!name.empty() && rest.substr(name.size()).starts_with('}')) {
            parameters.push_back(fmt::format("{{{}}}", name));
        }
    }
    return parameters;
}

std::string GetColoredString(std::string_view message, Engine::Color color) {
    // The first six digits are the red, green and blue. TextUtils::TweenTextFade keeps the rest,
    // because it fades through the alpha.
    return fmt::format("<color=#{0}>{1}</color>", Engine::ToHex(color).substr(0, 6), message);
}

std::string RemoveColorStringTag(const std::string& message) {
    // The optional slash lets one pattern take both the opening and the closing tag, and the text
    // between them stays.
    static const std::regex COLOR_TAG("</*color[^>]*>");
    return std::regex_replace(message, COLOR_TAG, "");
}

std::string RemoveIconStringTag(const std::string& message) {
    // The size tags must directly enclose the sprite tag, so a sprite tag on its own stays.
    static const std::regex ICON("<size[^>]*><sprite name=[^>]*></size>");
    return std::regex_replace(message, ICON, "");
}

std::string FromCamelCase(std::string_view text) {
    static const std::regex WORD_START("([a-z])([A-Z])");
    static const std::regex ACRONYM_END("([A-Z])([A-Z][a-z])");
    if (text.starts_with('_')) text.remove_prefix(1);
    // First a blank goes between a small letter and a capital, then before the last capital of a
    // run that leads into a word: "HTTPServer" gives "HTTP Server". Digits start no word, so
    // "Level2Boss" stays whole.
    const std::string words = std::regex_replace(std::string(Utf8::Trim(text)), WORD_START, "$1 $2");
    return std::regex_replace(words, ACRONYM_END, "$1 $2");
}

}  // namespace Orvex::Utils
