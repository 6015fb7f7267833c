#pragma once

#include <string>
#include <string_view>

#include "engine/localization/DateTime.h"
#include "kelmor/document/data/DocumentDataType.h"

namespace Engine {
template <class T>
class Type;
}

namespace Kelmor {

/// One field as the player compares it: what it is, and its text.
struct DocumentDataContainer {
    static void Describe(Engine::Type<DocumentDataContainer>& type);

    // Fields are compared as text, so whatever shows a date or a weight writes it with these.
    static std::string DateText(Engine::DateTime date);
    static Engine::DateTime ReadDate(std::string_view text);
    static std::string WeightText(float weight);

    /// Whether comparing the two means anything. Names pair across documents; an expiry date only with the calendar.
    bool IsSameType(const DocumentDataContainer& other) const;
    /// Whether they agree.
    bool IsEqual(const DocumentDataContainer& other) const;
    /// Whether neither date is before today.
    bool IsExpiredValid(const DocumentDataContainer& other) const;

    DocumentDataType dataType{};
    std::string data;
};

}  // namespace Kelmor
