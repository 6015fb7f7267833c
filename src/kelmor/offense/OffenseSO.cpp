/*
 * Reads kinds of offence from content and answers three questions about one: whether it is in
 * play, what it costs a given vehicle class, and what the verdict says for a given detail. The
 * fine and response lookups walk their lists from the front and stop at the first entry that
 * serves, so the order in content matters. A planted offence and its response are tied by a plain
 * string, which is why a rule checks that string against the known details.
 */
#include "kelmor/offense/OffenseSO.h"

#include <fmt/format.h>

#include <algorithm>

#include "engine/reflect/Type.h"
#include "kelmor/car/CarTypeSO.h"
#include "kelmor/guide/GuideSO.h"
#include "kelmor/offense/data/PlateOffenseData.h"

namespace Kelmor {

ENGINE_REGISTER(OffenseSO);

void OffenseFineType::Describe(Engine::Type<OffenseFineType>& type) {
    type.Required("carTypeSO", &OffenseFineType::carTypeSO)
        .Field("fine", &OffenseFineType::fine)
        .ShortForm([](OffenseFineType& entry, const Engine::Node& node, Engine::Reader& reader) {
            reader.ReadItems(node, entry.carTypeSO, entry.fine);
        });
}

void ResponseText::Describe(Engine::Type<ResponseText>& type) {
    type.Field("offenseType", &ResponseText::offenseType)
        .Field("locTextHelper", &ResponseText::locTextHelper)
        .ShortForm([](ResponseText& response, const Engine::Node& node, Engine::Reader& reader) {
            reader.ReadItems(node, response.offenseType, response.locTextHelper);
        })
        .Rule(&ResponseText::CheckDetail);
}

std::vector<std::string_view> ResponseText::GetOffenseType() {
    // Deduced as a vector of string views, with the default detail first. The plate variants are
    // added from the enumeration itself, so a new named variant becomes a valid detail with no
    // change here.
    std::vector details{DEFAULT_OFFENSE_DETAIL};
    for (const Engine::Enumerator& variant : Engine::Enumerators<PlateOffenseData::Type>()) {
        if (!variant.name.empty()) details.push_back(variant.name);
    }
    return details;
}

void ResponseText::CheckDetail(Engine::Findings& findings) const {
    const std::vector<std::string_view> details = GetOffenseType();
    // The match is exact, case included: "Default" passes and "default" is reported.
    if (std::ranges::count(details, offenseType) == 0) {
        findings.Error(fmt::format("'{}' is none of {}", offenseType, fmt::join(details, ", ")), "offenseType");
    }
}

void OffenseSO::Describe(Engine::Type<OffenseSO>& type) {
    type.Field("offenseName", &OffenseSO::offenseName)
        .Field("relatedGuideSO", &OffenseSO::relatedGuideSO)
        .Field("extraUnlockConditions", &OffenseSO::extraUnlockConditions)
        .Field("finePerCarTypeList", &OffenseSO::finePerCarTypeList)
        .Field("responseTextList", &OffenseSO::responseTextList)
        .Field("showNotification", &OffenseSO::showNotification)
        .Field("notificationTextHelper", &OffenseSO::notificationTextHelper);
}

bool OffenseSO::HasUnlockOffense(std::span<const Engine::Ref<GuideSO>> unlockedGuides) const {
    // An offence with no guide is never unlocked, even if its conditions hold. The conditions are
    // evaluated last, once the guide has been found.
    return relatedGuideSO && std::ranges::count(unlockedGuides, relatedGuideSO) > 0 &&
           Orvex::VariableChecker::IsAllConditionMatch(extraUnlockConditions);
}

float OffenseSO::GetFines(const CarTypeSO* carTypeSO) const {
    for (const OffenseFineType& entry : finePerCarTypeList) {
        // The first entry wins: with [A, 50] before [A, 80], a vehicle of class A is fined 50.
        if (entry.IsSameCarType(carTypeSO)) return entry.fine;
    }
    return 0;
}

std::string OffenseSO::GetResponseText(std::string_view offenseType) const {
    for (const ResponseText& response : responseTextList) {
        if (response.offenseType != offenseType) continue;
        // An entry whose text comes out empty is passed over, so a later one for the same detail
        // can still answer.
        if (std::string text = response.locTextHelper.Text(); !text.empty()) return text;
    }
    return {};
}

}  // namespace Kelmor
