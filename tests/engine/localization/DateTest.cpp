/*
 * Checks date arithmetic, the writing and reading of dates by pattern, and the sort order of
 * cultures. The pattern cases run both ways through one table: Format must give the text, and
 * Parse must turn that text back into the same date.
 */
#include <gmock/gmock.h>

#include "engine/localization/DatePattern.h"

namespace Engine {
namespace {

TEST(DateTime, AddingMonthsAndYearsClampsToTheEndOfTheMonth) {
    // February 2024 has 29 days, so the 31st is cut to the 29th and the time of day is kept.
    EXPECT_EQ(DateTime(2024, 1, 31, 8, 30).AddMonths(1), DateTime(2024, 2, 29, 8, 30));
    EXPECT_EQ(DateTime(2024, 1, 31).AddMonths(-2), DateTime(2023, 11, 30));
    EXPECT_EQ(DateTime(2024, 2, 29).AddYears(-61), DateTime(1963, 2, 28));
    // The sum is 23:00 on 1 January 1970; Date drops the hour.
    EXPECT_EQ(DateTime(1969, 12, 31, 23).AddDays(1).Date(), DateTime(1970, 1, 1));
    // A default DateTime is 1 January of the year 1, and nothing earlier can be held.
    EXPECT_THROW(DateTime().AddDays(-1), std::out_of_range);
    EXPECT_THROW(DateTime().AddYears(2'000'000'000), std::out_of_range);
}

TEST(DatePattern, WritesAndReadsBack) {
    const Culture& english = Culture::English();
    const Culture& spanish = *Culture::Find("es-MX");
    // A case may hold only what its pattern writes, or reading back would lose it. The two-digit
    // years 87 and 31 must return as 1987 and 2031, and hours 0 and 12 both appear as 12, told
    // apart by AM and PM.
    const struct {
        DateTime date;
        std::string_view pattern;
        const Culture& culture;
        std::string_view text;
    } cases[] = {
        {{}, "dd/MM/yyyy HH:mm:ss", english, "01/01/0001 00:00:00"},
        {{1961, 4, 5, 13, 7, 9}, "yyyy-MM-dd_HH-mm-ss", english, "1961-04-05_13-07-09"},
        {{1987, 4, 5, 0, 7}, "d MMM yy h:mm tt", english, "5 Apr 87 12:07 AM"},
        {{2031, 4, 5, 12, 7}, "d MMM yy h:mm tt", english, "5 Apr 31 12:07 PM"},
        {{2024, 4, 3}, english.longDatePattern, english, "Wednesday, April 3, 2024"},
        {{2024, 4, 3}, spanish.longDatePattern, spanish, "miércoles, 3 de abril de 2024"},
    };
    for (const auto& [date, pattern, culture, text] : cases) {
        EXPECT_EQ(DatePattern::Format(date, pattern, culture), text);
        EXPECT_EQ(DatePattern::Parse(text, pattern, culture), date) << text;
    }
}

TEST(DatePattern, ReadingIsLooseOnlyAboutWhiteSpace) {
    EXPECT_EQ(DatePattern::Parse(" 05 / 04 /2024  ", "dd/MM/yyyy"), DateTime(2024, 4, 5));
    // The pattern puts the day first, so 05/13/2024 asks for month 13; 30/02/2024 has the right
    // form but names no real day.
    for (const char* text : {"", "5/04/2024", "30/02/2024", "05/13/2024", "05.04.2024", "05/04/2024 x", "05/04/24"}) {
        EXPECT_FALSE(DatePattern::Parse(text, "dd/MM/yyyy")) << text;
    }
    EXPECT_EQ(DatePattern::ParseIso("2024-04-05T13:30:15"), DateTime(2024, 4, 5, 13, 30, 15));
    EXPECT_FALSE(DatePattern::ParseIso("05.04.2024 13:30:15"));
}

TEST(Culture, SortsLikeADictionary) {
    std::vector<std::string_view> words{"Zorro", "ñandú", "nube", "Éter", "eter", "Eter", "faro"};
    const auto sortIn = [&](const Culture& culture) {
        std::ranges::sort(words, [&](auto left, auto right) { return culture.SortsBefore(left, right); });
        return words;
    };
    // Accents weigh more than case, so both plain spellings come before "Éter". Spanish treats ñ
    // as a letter after n, which puts "nube" first; English sees an accented n, and then "na"
    // precedes "nu".
    EXPECT_THAT(sortIn(*Culture::Find("es")),
                testing::ElementsAre("eter", "Eter", "Éter", "faro", "nube", "ñandú", "Zorro"));
    EXPECT_THAT(sortIn(Culture::English()),
                testing::ElementsAre("eter", "Eter", "Éter", "faro", "ñandú", "nube", "Zorro"));
}

}  // namespace
}  // namespace Engine
