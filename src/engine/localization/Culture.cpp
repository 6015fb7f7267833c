/*
 * Holds the built-in cultures as constants and finds one by the language part of its code. Words
 * are ordered by building a key from each text and comparing the two keys, so the ordering rules
 * lie in how KeyOf fills a SortKey.
 */
#include "engine/localization/Culture.h"

#include <vector>

#include "engine/text/Utf8.h"

namespace Engine {
namespace {

constexpr Culture ENGLISH{
    .code = "en-US",
    .monthNames = {"January", "February", "March", "April", "May", "June", "July", "August", "September", "October",
                   "November", "December"},
    .shortMonthNames = {"Jan", "Feb", "Mar", "Apr", "May", "Jun", "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"},
    .dayNames = {"Sunday", "Monday", "Tuesday", "Wednesday", "Thursday", "Friday", "Saturday"},
    .shortDayNames = {"Sun", "Mon", "Tue", "Wed", "Thu", "Fri", "Sat"},
    .halfDayNames = {"AM", "PM"},
    .longDatePattern = "dddd, MMMM d, yyyy",
};

constexpr Culture SPANISH{
    .code = "es-ES",
    .monthNames = {"enero", "febrero", "marzo", "abril", "mayo", "junio", "julio", "agosto", "septiembre", "octubre",
                   "noviembre", "diciembre"},
    .shortMonthNames = {"ene", "feb", "mar", "abr", "may", "jun", "jul", "ago", "sep", "oct", "nov", "dic"},
    .dayNames = {"domingo", "lunes", "martes", "miércoles", "jueves", "viernes", "sábado"},
    .shortDayNames = {"dom", "lun", "mar", "mié", "jue", "vie", "sáb"},
    .halfDayNames = {"a. m.", "p. m."},
    .longDatePattern = "dddd, d 'de' MMMM 'de' yyyy",
    .ownLetters = U"ñ",
};

std::string_view LanguageOf(std::string_view code) {
    return code.substr(0, code.find('-'));
}

// The two strings run in parallel, so a letter added to one needs its plain form at the same index
// in the other.
char32_t WithoutAccent(char32_t smallLetter) {
    constexpr std::u32string_view ACCENTED = U"àáâãäåçèéêëìíîïñòóôõöøùúûüýÿ";
    constexpr std::u32string_view UNMARKED = U"aaaaaaceeeeiiiinoooooouuuuyy";
    const size_t index = ACCENTED.find(smallLetter);
    return index == ACCENTED.npos ? smallLetter : UNMARKED[index];
}

// The fields are compared in the order they are declared, so accents count only when the letters
// are equal, and capitals only when the accents are too.
struct SortKey {
    std::vector<char32_t> letters, accents, capitals;

    auto operator<=>(const SortKey&) const = default;
};

SortKey KeyOf(std::string_view text, std::u32string_view ownLetters) {
    SortKey key;
    for (const char32_t character : Utf8::Characters(text)) {
        const char32_t small = Utf8::ToLower(character);
        const bool isOwnLetter = ownLetters.find(small) != ownLetters.npos;
        // Doubling leaves a gap after each plain letter for an own letter: n is 110 and gives 220,
        // ñ gives 221 in Spanish and o gives 222. In English ñ gives 220 and differs from n only
        // in the accents.
        key.letters.push_back(WithoutAccent(small) * 2 + isOwnLetter);
        key.accents.push_back(small);
        key.capitals.push_back(small != character);
    }
    return key;
}

}  // namespace

const Culture& Culture::English() {
    return ENGLISH;
}

// Only the languages are compared, in the case given: "es-MX" finds the es-ES culture, "ES" finds
// none.
const Culture* Culture::Find(std::string_view code) {
    for (const Culture* culture : {&ENGLISH, &SPANISH}) {
        if (LanguageOf(culture->code) == LanguageOf(code)) return culture;
    }
    return nullptr;
}

bool Culture::SortsBefore(std::string_view left, std::string_view right) const {
    return KeyOf(left, ownLetters) < KeyOf(right, ownLetters);
}

}  // namespace Engine
