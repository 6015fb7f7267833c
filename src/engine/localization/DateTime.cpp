/*
 * Keeps a date as one count of seconds and works out year, month, day and time from it on demand.
 * Results pass through the constructor from local_seconds, which guards the range. From tests the
 * separate numbers first and gives nothing where the constructor from numbers throws.
 */
#include "engine/localization/DateTime.h"

#include <algorithm>
#include <stdexcept>

namespace Engine {
namespace {

namespace Chrono = std::chrono;

constexpr int LAST_YEAR = 9999;
// The first moment that is excluded: 23:59:59 on 31 December 9999 still passes.
constexpr Chrono::local_days END_OF_RANGE{Chrono::year{LAST_YEAR + 1} / 1 / 1};

[[noreturn]] void ThrowOutOfRange() {
    throw std::out_of_range("No such date or time");
}

bool IsWithin(long long value, int lowest, int highest) {
    return value >= lowest && value <= highest;
}

}  // namespace

DateTime::DateTime(Chrono::local_seconds time) : time(time) {
    if (time < FIRST_DAY || time >= END_OF_RANGE) ThrowOutOfRange();
}

DateTime::DateTime(int year, int month, int day, int hour, int minute, int second) {
    const std::optional<DateTime> date = From(year, month, day, hour, minute, second);
    if (!date) ThrowOutOfRange();
    *this = *date;
}

std::optional<DateTime> DateTime::From(int year, int month, int day, int hour, int minute, int second) {
    // The order matters: DaysInMonth throws for a month outside 1 to 12, so the month is tested
    // before the day.
    const bool isDate =
        IsWithin(year, 1, LAST_YEAR) && IsWithin(month, 1, 12) && IsWithin(day, 1, DaysInMonth(year, month));
    const bool isTime = IsWithin(hour, 0, 23) && IsWithin(minute, 0, 59) && IsWithin(second, 0, 59);
    if (!isDate || !isTime) return std::nullopt;
    return DateTime(Chrono::local_days{Chrono::year{year} / month / day} + Chrono::hours{hour} +
                    Chrono::minutes{minute} + Chrono::seconds{second});
}

int DateTime::DaysInMonth(int year, int month) {
    if (!IsWithin(month, 1, 12)) ThrowOutOfRange();
    return static_cast<int>(unsigned{(Chrono::year{year} / month / Chrono::last).day()});
}

int DateTime::Year() const {
    return int{Chrono::year_month_day{Midnight()}.year()};
}

int DateTime::Month() const {
    return static_cast<int>(unsigned{Chrono::year_month_day{Midnight()}.month()});
}

int DateTime::Day() const {
    return static_cast<int>(unsigned{Chrono::year_month_day{Midnight()}.day()});
}

int DateTime::DayOfWeek() const {
    return static_cast<int>(Chrono::weekday{Midnight()}.c_encoding());
}

int DateTime::Hour() const {
    return static_cast<int>(TimeOfDay().count() / 3600);
}

int DateTime::Minute() const {
    return static_cast<int>(TimeOfDay().count() / 60 % 60);
}

int DateTime::Second() const {
    return static_cast<int>(TimeOfDay().count() % 60);
}

DateTime DateTime::Date() const {
    return DateTime(Midnight());
}

DateTime DateTime::AddDays(int days) const {
    return DateTime(time + Chrono::days{days});
}

DateTime DateTime::AddMonths(int months) const {
    // 12LL widens the sum, so a huge step cannot overflow an int before InMonth tests it.
    return InMonth(Year() * 12LL + Month() - 1 + months);
}

DateTime DateTime::AddYears(int years) const {
    return InMonth((Year() + static_cast<long long>(years)) * 12 + Month() - 1);
}

Chrono::local_days DateTime::Midnight() const {
    // The seconds count from 1970 and are negative before it. Truncating would give the following
    // midnight there, and TimeOfDay would turn negative.
    return Chrono::floor<Chrono::days>(time);
}

Chrono::seconds DateTime::TimeOfDay() const {
    return time - Midnight();
}

DateTime DateTime::InMonth(long long monthsSinceYearZero) const {
    // Tested before the narrowing to int. A negative count divides to 0 or less and is refused as
    // well, so the remainder below is never negative.
    if (!IsWithin(monthsSinceYearZero / 12, 1, LAST_YEAR)) ThrowOutOfRange();
    const int year = static_cast<int>(monthsSinceYearZero / 12);
    const int month = static_cast<int>(monthsSinceYearZero % 12) + 1;
    // 31 January 2024 plus one month is count 24289: year 2024, remainder 1, hence February, and
    // the day is cut to 29.
    return {year, month, std::min(Day(), DaysInMonth(year, month)), Hour(), Minute(), Second()};
}

}  // namespace Engine
