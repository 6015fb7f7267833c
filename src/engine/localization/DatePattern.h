#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/localization/Culture.h"
#include "engine/localization/DateTime.h"

/// Dates as text, by patterns such as "dd/MM/yyyy HH:mm:ss".
///
///     d dd    day       ddd dddd  short and full day name      H HH  hour of 24    m mm  minute
///     M MM    month     MMM MMMM  short and full month name    h hh  hour of 12    s ss  second
///     yy yyyy year      'text' or \x  taken as it stands       tt    AM or PM
///
/// A doubled letter has a leading zero. Every other character stands for itself.
namespace Engine::DatePattern {

std::string Format(DateTime date, std::string_view pattern, const Culture& culture = Culture::English());

/// The whole text must fit the pattern, except that white space is free around every piece and names may be in either
/// case. What the pattern lacks is taken from the minimum date.
std::optional<DateTime> Parse(std::string_view text, std::string_view pattern,
                              const Culture& culture = Culture::English());

/// "2024-04-05", alone or followed by a blank or "T" and "13:30" or "13:30:15".
std::optional<DateTime> ParseIso(std::string_view text);

}  // namespace Engine::DatePattern
