/*
 * Holds lists of localized first and last names, and the pair that a draw from them yields.
 */
#pragma once

#include <string>
#include <vector>

#include "orvex/localization/LocTextHelper.h"

namespace Kelmor {

struct PersonName {
    // Joined afresh from both helpers on each call, with one space between.
    std::string Text() const { return first.Text() + " " + last.Text(); }

    Orvex::LocTextHelper first;
    Orvex::LocTextHelper last;
};

/// The names of one gender.
struct NameRandomPool {
    static void Describe(Engine::Type<NameRandomPool>& type);

    PersonName GetRandomNameTextHelper() const;

    std::vector<Orvex::LocTextHelper> firstNameTextHelperPool;
    std::vector<Orvex::LocTextHelper> lastNameTextHelperPool;
};

}  // namespace Kelmor
