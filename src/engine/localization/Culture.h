#pragma once

#include <array>
#include <string_view>

namespace Engine {

/// How a region names and writes dates and orders words. Numbers are written alike in all of them (see NumberText).
struct Culture {
    /// Also the culture of stored dates, which must read the same whatever the player's language.
    static const Culture& English();
    /// By code, with or without a region ("es", "es-MX"). Null when the language is unknown.
    static const Culture* Find(std::string_view code);

    /// Dictionary order: by letters first, then by accents, then small letters before capitals.
    bool SortsBefore(std::string_view left, std::string_view right) const;

    std::string_view code;
    std::array<std::string_view, 12> monthNames, shortMonthNames;
    std::array<std::string_view, 7> dayNames, shortDayNames;  // from Sunday
    std::array<std::string_view, 2> halfDayNames;
    std::string_view longDatePattern;
    /// Accented letters that the alphabet counts as letters of their own, each after its plain form.
    std::u32string_view ownLetters;
};

}  // namespace Engine
