/*
 * Rolls whether papers are false and picks the fields to falsify. GetInvalidDataList takes the
 * predefined fields or a random draw, and both pass through FilterInvalidData, which takes the
 * permit type into account. The check registered in Describe warns about predefined fields outside
 * FALSIFIABLE_FIELDS, the same list that the random draw starts from.
 */
#include "kelmor/document/data/DocumentOffenseSettings.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>

#include "engine/core/Random.h"
#include "engine/reflect/Type.h"
#include "orvex/utility/ExtensionMethods.h"

namespace Kelmor {

namespace {

// These must match the cases that TravelDocumentData::MakeInvalid handles, since a field drawn
// from here is expected to change.
constexpr std::array FALSIFIABLE_FIELDS{DocumentDataType::TravelExpiryDate, DocumentDataType::TravelPlate,
                                        DocumentDataType::TravelWeight};

void RemoveFirst(DocumentOffenseSettings::FieldList& fields, DocumentDataType field) {
    if (const auto found = std::ranges::find(fields, field); found != fields.end()) fields.erase(found);
}

}  // namespace

void DocumentOffenseSettings::Describe(Engine::Type<DocumentOffenseSettings>& type) {
    type.Field("chanceIncorrectDocument", &DocumentOffenseSettings::chanceIncorrectDocument)
        .Field("predefineInvalidData", &DocumentOffenseSettings::predefineInvalidData)
        .Field("predefinedInvalidDataList", &DocumentOffenseSettings::predefinedInvalidDataList)
        .Rule(&DocumentOffenseSettings::CheckFieldsCanBeFalsified);
}

bool DocumentOffenseSettings::IsIncorrectDocument() const {
    return Engine::Random().Value() < chanceIncorrectDocument;
}

DocumentOffenseSettings::FieldList DocumentOffenseSettings::GetInvalidDataList(PermitType permitType) const {
    // The flag alone is not enough: while the predefined list is empty, the random draw is used.
    return predefineInvalidData && !predefinedInvalidDataList.empty()
               ? FilterInvalidData(predefinedInvalidDataList, permitType)
               : GetRandomInvalidDataList(permitType);
}

DocumentOffenseSettings::FieldList DocumentOffenseSettings::GetRandomInvalidDataList(PermitType permitType) {
    FieldList fields = FilterInvalidData({FALSIFIABLE_FIELDS.begin(), FALSIFIABLE_FIELDS.end()}, permitType);
    size_t count = 1;
    // One field is certain and each further one is a toss: a Delivery permit has three candidates
    // and gets one to three, the other permits have two and get one or two.
    for (size_t i = 1; i < fields.size(); ++i) {
        if (Engine::Random().Value() > 0.5f) ++count;
    }
    // Shuffled before the cut, or the expiry date, which stands first, would be in every draw.
    Orvex::ExtensionMethods::Shuffle(fields);
    // This only shortens, because the filter leaves at least two fields here; on an empty list it
    // would add CitizenNumber, the enum's zero value.
    fields.resize(count);
    return fields;
}

DocumentOffenseSettings::FieldList DocumentOffenseSettings::FilterInvalidData(FieldList invalidDataList,
                                                                              PermitType permitType) {
    if (permitType != PermitType::Delivery) RemoveFirst(invalidDataList, DocumentDataType::TravelWeight);
    RemoveFirst(invalidDataList, DocumentDataType::TravelDriverName);
    RemoveFirst(invalidDataList, DocumentDataType::CitizenExpiryDate);
    return invalidDataList;
}

void DocumentOffenseSettings::CheckFieldsCanBeFalsified(Engine::Findings& findings) const {
    // Delivery is the permit type that keeps the weight, so a predefined weight is checked too.
    for (const DocumentDataType field : FilterInvalidData(predefinedInvalidDataList, PermitType::Delivery)) {
        if (std::ranges::count(FALSIFIABLE_FIELDS, field) > 0) continue;
        findings.Warning(fmt::format("{} cannot be falsified: the papers would count as false and look true",
                                     Engine::EnumName(field)),
                         "predefinedInvalidDataList");
    }
}

}  // namespace Kelmor
