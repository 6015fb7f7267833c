/*
 * Decides whether two fields, held as text, can be compared and whether they agree. IsEqual asks
 * IsSameType first, then sends a pair of expiry and calendar dates to IsExpiredValid and compares
 * the trimmed text of the rest. The dates are read back from their text and judged against the day
 * in the player's data, so the same pair can agree on one day and not on a later one.
 */
#include "kelmor/document/data/DocumentDataContainer.h"

#include "engine/localization/DatePattern.h"
#include "engine/localization/NumberText.h"
#include "engine/reflect/Type.h"
#include "engine/text/Utf8.h"
#include "kelmor/gameplay/GameManager.h"
#include "kelmor/gameplay/configuration/GameConfigurationSO.h"
#include "kelmor/gameplay/player/PlayerDataManager.h"
#include "orvex/utility/Utils.h"

namespace Kelmor {

namespace {

// DateText and ReadDate must share this pattern, or a date that one writes could not be read by
// the other.
constexpr std::string_view DATE_PATTERN = "dd/MM/yyyy HH:mm:ss";

bool IsName(DocumentDataType type) {
    return type == DocumentDataType::CitizenName || type == DocumentDataType::TravelDriverName;
}

bool IsExpiry(DocumentDataType type) {
    return type == DocumentDataType::CitizenExpiryDate || type == DocumentDataType::TravelExpiryDate;
}

}  // namespace

void DocumentDataContainer::Describe(Engine::Type<DocumentDataContainer>& type) {
    type.Field("dataType", &DocumentDataContainer::dataType).Field("data", &DocumentDataContainer::data);
}

std::string DocumentDataContainer::DateText(Engine::DateTime date) {
    return Engine::DatePattern::Format(date, DATE_PATTERN);
}

Engine::DateTime DocumentDataContainer::ReadDate(std::string_view text) {
    return Orvex::Utils::GetDateTime(text, DATE_PATTERN);
}

std::string DocumentDataContainer::WeightText(float weight) {
    return Engine::NumberText::General(weight);
}

bool DocumentDataContainer::IsSameType(const DocumentDataContainer& other) const {
    if (IsName(dataType)) return IsName(other.dataType);
    if (IsExpiry(dataType)) return other.dataType == DocumentDataType::CalendarDate;
    // Mirrors the line above, so that the answer is the same whichever of the two fields is asked.
    if (dataType == DocumentDataType::CalendarDate) return IsExpiry(other.dataType);
    // The scale has no reading until the car has rolled on, and that is no fault of the driver's.
    if (dataType == DocumentDataType::TravelWeight && (data.empty() || other.data.empty())) return false;
    return dataType == other.dataType;
}

// Also false for two fields that cannot be compared, so false alone does not prove a
// contradiction.
bool DocumentDataContainer::IsEqual(const DocumentDataContainer& other) const {
    if (!IsSameType(other)) return false;
    // A date pair agrees when neither has passed, not when the texts match: on 10 March, that
    // day's calendar agrees with an expiry on 20 May.
    if (IsExpiry(dataType) || IsExpiry(other.dataType)) return IsExpiredValid(other);
    return Engine::Utf8::Trim(data) == Engine::Utf8::Trim(other.data);
}

bool DocumentDataContainer::IsExpiredValid(const DocumentDataContainer& other) const {
    const Engine::DateTime today = GameConfigurationSO::GetDateTime(GameManager::Instance().playerDataManager->Day());
    return ReadDate(data) >= today && ReadDate(other.data) >= today;
}

}  // namespace Kelmor
