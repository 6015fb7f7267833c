#pragma once

#include <chrono>
#include <optional>

namespace Engine {

/// A calendar date and time of day, to the second and in no time zone, from the year 1 to 9999. Whatever would leave
/// that range throws std::out_of_range. DatePattern.h writes and reads them.
class DateTime {
public:
    /// The minimum date, 1 January of the year 1, which stands for "no date".
    constexpr DateTime() = default;
    explicit DateTime(std::chrono::local_seconds time);
    DateTime(int year, int month, int day, int hour = 0, int minute = 0, int second = 0);

    /// Nothing for a date or time that does not exist.
    static std::optional<DateTime> From(int year, int month, int day, int hour = 0, int minute = 0, int second = 0);
    static int DaysInMonth(int year, int month);

    int Year() const;
    int Month() const;
    int Day() const;
    /// Sunday is 0.
    int DayOfWeek() const;
    int Hour() const;
    int Minute() const;
    int Second() const;
    /// The midnight that began this day.
    DateTime Date() const;

    DateTime AddDays(int days) const;
    /// A day that the new month lacks becomes its last.
    DateTime AddMonths(int months) const;
    DateTime AddYears(int years) const;

    std::chrono::seconds operator-(DateTime earlier) const { return time - earlier.time; }
    auto operator<=>(const DateTime&) const = default;

private:
    static constexpr std::chrono::local_days FIRST_DAY{std::chrono::year{1} / 1 / 1};

    std::chrono::local_days Midnight() const;
    std::chrono::seconds TimeOfDay() const;
    DateTime InMonth(long long monthsSinceYearZero) const;

    std::chrono::local_seconds time = FIRST_DAY;
};

}  // namespace Engine
