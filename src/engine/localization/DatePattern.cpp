/*
 * Writes and reads dates through one shared view of a pattern: TakePiece cuts the next piece off
 * its front, and Format and Parse loop until the pattern is empty. Format turns each piece into
 * text. Parse hands each to a DateReader, which consumes the text from the left and stores the
 * fields; its Finish then builds and checks the date.
 */
#include "engine/localization/DatePattern.h"

#include <fmt/format.h>

#include <span>

#include "engine/text/Utf8.h"

namespace Engine::DatePattern {
namespace {

constexpr char LITERAL = 0;
constexpr int LAST_TWO_DIGIT_YEAR = 2049;

/// A run of one field letter, or text that stands for itself.
struct Piece {
    char field = LITERAL;
    std::string_view text;

    // Three letters or more make a day or month a name, while t is a name at any length.
    bool IsName() const { return field == 't' || ((field == 'd' || field == 'M') && text.size() >= 3); }
};

// A size past the end, npos included, takes all that is left, so callers can pass the result of a
// find unchecked.
std::string_view Take(std::string_view& text, size_t size) {
    const std::string_view taken = text.substr(0, size);
    text.remove_prefix(taken.size());
    return taken;
}

Piece TakePiece(std::string_view& pattern) {
    const char first = pattern.front();
    if (std::string_view("dMyHhmst").find(first) != pattern.npos) {
        return {first, Take(pattern, pattern.find_first_not_of(first))};
    }
    if (first == '\'') {
        Take(pattern, 1);
        const std::string_view quoted = Take(pattern, pattern.find('\''));
        Take(pattern, 1);
        return {LITERAL, quoted};
    }
    // The escaped character is past the field test above, so \d is the letter d and not the day.
    if (first == '\\') Take(pattern, 1);
    return {LITERAL, Take(pattern, Utf8::OffsetOf(pattern, 1))};
}

std::span<const std::string_view> NamesOf(Piece piece, const Culture& culture) {
    const bool isShort = piece.text.size() == 3;
    if (piece.field == 'd') return isShort ? culture.shortDayNames : culture.dayNames;
    if (piece.field == 'M') return isShort ? culture.shortMonthNames : culture.monthNames;
    return culture.halfDayNames;
}

int NameIndexOf(Piece piece, DateTime date) {
    if (piece.field == 'd') return date.DayOfWeek();
    return piece.field == 'M' ? date.Month() - 1 : date.Hour() / 12;
}

int NumberOf(Piece piece, DateTime date) {
    switch (piece.field) {
        case 'y': return piece.text.size() <= 2 ? date.Year() % 100 : date.Year();
        case 'M': return date.Month();
        case 'd': return date.Day();
        case 'H': return date.Hour();
        // Midnight and noon both read 12: hour 0 gives 11 % 12 + 1 = 12, and hour 13 gives 24 % 12
        // + 1 = 1.
        case 'h': return (date.Hour() + 11) % 12 + 1;
        case 'm': return date.Minute();
        default: return date.Second();
    }
}

/// Takes the pieces of a pattern off the front of a text and gathers what they say.
class DateReader {
public:
    DateReader(std::string_view text, const Culture& culture) : rest(text), culture(culture) {}

    bool Read(Piece piece) {
        rest = Utf8::Trim(rest);
        // A blank in the pattern trims to an empty word, which fits anything, so "dd MM" also
        // reads "0504".
        if (piece.field == LITERAL) return ReadWord(Utf8::Trim(piece.text));
        return piece.IsName() ? ReadName(piece) : ReadNumber(piece);
    }

    std::optional<DateTime> Finish() const {
        if (!Utf8::Trim(rest).empty()) return std::nullopt;
        // Settled only here because tt may stand before the hour. 12 PM was stored as 0 and
        // becomes 12, while 13 with PM stays 13.
        const int hourOfDay = isAfternoon && hour < 12 ? hour + 12 : hour;
        const std::optional<DateTime> date = DateTime::From(year, month, day, hourOfDay, minute, second);
        // A day name never sets the date but can contradict it: "Monday" with 5 April 2024, a
        // Friday, is refused.
        if (date && dayOfWeek && date->DayOfWeek() != dayOfWeek) return std::nullopt;
        return date;
    }

private:
    bool ReadWord(std::string_view word) {
        if (Utf8::ToLower(rest.substr(0, word.size())) != Utf8::ToLower(word)) return false;
        Take(rest, word.size());
        return true;
    }

    bool ReadName(Piece piece) {
        const std::span<const std::string_view> names = NamesOf(piece, culture);
        for (int index = 0; index < std::ssize(names); ++index) {
            if (!ReadWord(names[index])) continue;
            if (piece.field == 'd') dayOfWeek = index;
            if (piece.field == 'M') month = index + 1;
            if (piece.field == 't') isAfternoon = index == 1;
            return true;
        }
        return false;
    }

    bool ReadNumber(Piece piece) {
        const size_t mostDigits = piece.field == 'y' && piece.text.size() > 2 ? 4 : 2;
        const std::string_view digits = Take(rest, std::min(rest.find_first_not_of("0123456789"), mostDigits));
        // "d" takes one or two digits, but "dd" needs both. A text with no digit fails here too,
        // as a piece has at least one letter.
        if (digits.size() < piece.text.size()) return false;
        int value = 0;
        for (const char digit : digits) value = value * 10 + (digit - '0');

        switch (piece.field) {
            // Places two digits within 1950 to 2049: 49 gives 2049 - 2000 % 100 = 2049, and 50
            // gives 2049 - 1999 % 100 = 1950.
            case 'y': year = mostDigits == 4 ? value : LAST_TWO_DIGIT_YEAR - (LAST_TWO_DIGIT_YEAR - value) % 100; break;
            case 'M': month = value; break;
            case 'd': day = value; break;
            case 'H': hour = value; break;
            // The other ranges are left to DateTime::From, but the remainder would turn 13 into a
            // valid 1, so this one is tested at once.
            case 'h': hour = value % 12; return value <= 12;
            case 'm': minute = value; break;
            default: second = value;
        }
        return true;
    }

    std::string_view rest;
    const Culture& culture;
    int year = 1, month = 1, day = 1, hour = 0, minute = 0, second = 0;
    std::optional<int> dayOfWeek;
    bool isAfternoon = false;
};

}  // namespace

std::string Format(DateTime date, std::string_view pattern, const Culture& culture) {
    std::string text;
    while (!pattern.empty()) {
        const Piece piece = TakePiece(pattern);
        if (piece.field == LITERAL) {
            text += piece.text;
        } else if (piece.IsName()) {
            text += NamesOf(piece, culture)[NameIndexOf(piece, date)];
        } else {
            text += fmt::format("{:0{}}", NumberOf(piece, date), piece.text.size());
        }
    }
    return text;
}

std::optional<DateTime> Parse(std::string_view text, std::string_view pattern, const Culture& culture) {
    DateReader reader(text, culture);
    while (!pattern.empty()) {
        if (!reader.Read(TakePiece(pattern))) return std::nullopt;
    }
    return reader.Finish();
}

std::optional<DateTime> ParseIso(std::string_view text) {
    // A pattern must use up the whole text, so "2024-04-05 13:30" fails the first by its leftover
    // time and fits the second. The capital T is no field letter and stands for itself.
    for (const std::string_view pattern :
         {"yyyy-MM-dd", "yyyy-MM-dd HH:mm", "yyyy-MM-dd HH:mm:ss", "yyyy-MM-ddTHH:mm", "yyyy-MM-ddTHH:mm:ss"}) {
        if (const std::optional<DateTime> date = Parse(text, pattern)) return date;
    }
    return std::nullopt;
}

}  // namespace Engine::DatePattern
