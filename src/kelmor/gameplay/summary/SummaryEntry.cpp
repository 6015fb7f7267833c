/*
 * Fills one line of the accounts through overloads that build on each other, from a bare value up
 * to a household charge. The number is written without its sign; colour and a separate indicator
 * show that it is negative. A line has one of two layouts, money or items with an icon, and the
 * overloads that take a title and a value choose it.
 */
#include "kelmor/gameplay/summary/SummaryEntry.h"

#include <cmath>

#include "engine/localization/NumberText.h"
#include "engine/reflect/Type.h"
#include "engine/render/Image.h"
#include "engine/text/Text.h"
#include "kelmor/gameplay/day/DailyConsumptionSO.h"
#include "kelmor/inventory/ItemSO.h"

namespace Kelmor {

ENGINE_REGISTER(SummaryEntry);

void SummaryEntry::Describe(Engine::Type<SummaryEntry>& type) {
    type.Required("titleText", &SummaryEntry::titleText)
        .Required("valueText", &SummaryEntry::valueText)
        .Required("negativeIndicator", &SummaryEntry::negativeIndicator)
        .Required("rbText", &SummaryEntry::rbText)
        .Required("amountIndicator", &SummaryEntry::amountIndicator)
        .Required("itemIcon", &SummaryEntry::itemIcon)
        .Field("negativeColor", &SummaryEntry::negativeColor)
        .Field("positiveColor", &SummaryEntry::positiveColor)
        .Field("negativeValueColor", &SummaryEntry::negativeValueColor)
        .Field("positiveValueColor", &SummaryEntry::positiveValueColor);
}

void SummaryEntry::SetEntry(float value, bool ignoreColor) {
    // Zero counts as positive, and so does the negative zero that a caller gets by negating a loss
    // of 0. A value of -12 is written as 12 with the indicator on; with `ignoreColor` it is 12 and
    // no indicator.
    const bool isNegative = value < 0 && !ignoreColor;
    valueText->SetText(Engine::NumberText::General(std::abs(value)));
    for (const auto& text : {valueText, rbText, amountIndicator, negativeIndicator}) {
        text->SetColor(isNegative ? negativeValueColor : positiveValueColor);
    }
    negativeIndicator->GetObject().SetActive(isNegative);
}

void SummaryEntry::SetEntry(std::string_view title, bool isNegative) {
    titleText->SetText(title);
    titleText->SetColor(isNegative ? negativeColor : positiveColor);
}

void SummaryEntry::SetEntry(std::string_view title, float value, bool ignoreColor) {
    SetLayout(false);
    SetEntry(title, value < 0 && !ignoreColor);
    SetEntry(value, ignoreColor);
}

void SummaryEntry::SetEntry(std::string_view title, float value, Engine::Sprite* icon, bool ignoreColor) {
    SetEntry(title, value, ignoreColor);
    // Must follow the call above, which sets the money layout.
    SetLayout(true);
    itemIcon->SetSprite(icon);
}

void SummaryEntry::SetEntry(const DailyConsumptionCharge& charge, bool ignoreColor) {
    const std::string title = charge.item->NameInSummaryEntry();
    if (const DailyConsumptionItemData* cover = charge.coveredBy) {
        // A charge covered by 2 items is passed as -2, so it shows 2 in the negative style beside
        // the item's icon. An uncovered one shows its price in the money layout.
        SetEntry(title, -static_cast<float>(cover->amount), cover->itemSO->GetSprite(), ignoreColor);
    } else {
        SetEntry(title, -charge.GetPrice(), ignoreColor);
    }
}

// The currency text and the amount indicator are exclusive; title and value belong to both
// layouts.
void SummaryEntry::SetLayout(bool isItem) {
    rbText->GetObject().SetActive(!isItem);
    amountIndicator->GetObject().SetActive(isItem);
    itemIcon->GetObject().SetActive(isItem);
}

}  // namespace Kelmor
