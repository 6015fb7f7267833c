/*
 * Fills one credits block from its data. The title is set by its localization key, while the names
 * go either into one text or, split by lines, into several column texts. `SetNameList` makes that
 * choice and shows only the side in use. The layout groups can be switched apart from the
 * contents.
 */
#include "kelmor/credits/CreditsEntry.h"

#include <fmt/ranges.h>

#include "engine/reflect/Type.h"
#include "engine/text/Text.h"
#include "engine/ui/layout/LayoutGroup.h"
#include "kelmor/credits/CreditsDataSO.h"
#include "orvex/utility/TextUtils.h"

namespace Kelmor {

namespace {

/// Empty lines are kept.
std::vector<std::string> LinesOf(const std::string& text) {
    // Starts with one empty line, so there is always a line to append to. Empty text gives one
    // empty line, "A\n\nB" gives three, and a final line break adds an empty one at the end.
    std::vector<std::string> lines(1);
    // Windows line ends are reduced first; otherwise each line would keep a carriage return.
    for (const char character : Orvex::TextUtils::Replace(text, "\r\n", "\n")) {
        if (character == '\n') {
            lines.emplace_back();
        } else {
            lines.back() += character;
        }
    }
    return lines;
}

}  // namespace

ENGINE_REGISTER(CreditsEntry);

void CreditsEntry::Describe(Engine::Type<CreditsEntry>& type) {
    type.Required("titleLocalize", &CreditsEntry::titleLocalize)
        .Required("nameListText", &CreditsEntry::nameListText)
        .Field("layoutGroup", &CreditsEntry::layoutGroup)
        .Field("useMultipleNameTexts", &CreditsEntry::useMultipleNameTexts)
        .Field("multipleNameGroup", &CreditsEntry::multipleNameGroup)
        .Field("multipleNameTextList", &CreditsEntry::multipleNameTextList);
}

void CreditsEntry::SetEntry(const CreditData& data) const {
    titleLocalize->SetTerm(data.title.GetKey());
    SetNameList(data.nameList);
}

void CreditsEntry::SetNameList(const std::string& nameList) const {
    // With the switch on but only one column text, this is false and the names go into the single
    // text.
    const bool inColumns = useMultipleNameTexts && multipleNameTextList.size() >= 2;
    if (inColumns) {
        FillColumns(nameList);
    } else {
        nameListText->SetText(nameList);
    }
    if (multipleNameGroup) multipleNameGroup->GetObject().SetActive(inColumns);
    // The opposite of the line above, so the names never appear twice.
    nameListText->GetObject().SetActive(!inColumns);
}

void CreditsEntry::FillColumns(const std::string& nameList) const {
    // Asks for as many parts as there are column texts, since the loop reads one part for each
    // text.
    const auto columns = Orvex::TextUtils::Split(LinesOf(nameList), static_cast<int>(multipleNameTextList.size()));
    for (size_t i = 0; i < multipleNameTextList.size(); ++i) {
        // Puts a column's lines back into one string, with a break between them but none after the
        // last.
        multipleNameTextList[i]->SetText(fmt::format("{}", fmt::join(columns.at(i), "\n")));
    }
}

void CreditsEntry::SetActiveLayoutGroup(bool isActive) const {
    // Without a main group the column group isn't touched either.
    if (!layoutGroup) return;
    layoutGroup->SetEnabled(isActive);
    if (multipleNameGroup) multipleNameGroup->SetEnabled(isActive);
}

}  // namespace Kelmor
