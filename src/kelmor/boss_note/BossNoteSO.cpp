/*
 * Builds a memo's list of rules and its text. MergeRules goes through the other memos recursively
 * and lays this memo's own entries over theirs; the filtered lists and GetMatchRules all start
 * from its result. Nothing is kept between calls, so each query merges again. The text takes a
 * separate path: GetTextHelperList picks the paragraphs and GetMemoText joins them.
 */
#include "kelmor/boss_note/BossNoteSO.h"

#include <algorithm>

#include "engine/reflect/Type.h"
#include "orvex/utility/Cycles.h"
#include "orvex/utility/DebugManager.h"

namespace Kelmor {

ENGINE_REGISTER(BossNoteSO);

namespace {

void AppendReplacing(BossNoteSO::RuleList& rules, const BossNoteRuleSettings& entry) {
    // Removing before appending moves a repeated rule to the end with its new settings: A, B
    // followed by a new A becomes B, A.
    std::erase_if(rules, [&](const BossNoteRuleSettings& earlier) { return earlier.ruleSO == entry.ruleSO; });
    rules.push_back(entry);
}

}  // namespace

void BossNoteRuleSettings::Describe(Engine::Type<BossNoteRuleSettings>& type) {
    type.Required("ruleSO", &BossNoteRuleSettings::ruleSO)
        .Field("isActive", &BossNoteRuleSettings::isActive)
        .Field("showOnFirstPage", &BossNoteRuleSettings::showOnFirstPage)
        .Field("isHidden", &BossNoteRuleSettings::isHidden)
        .ShortForm(&BossNoteRuleSettings::ruleSO);
}

void BossNoteSO::Describe(Engine::Type<BossNoteSO>& type) {
    type.Field("contentTextList", &BossNoteSO::contentTextList)
        .Field("activeRuleSettings", &BossNoteSO::activeRuleSettings)
        .Field("appendRuleFromOtherMemo", &BossNoteSO::appendRuleFromOtherMemo)
        .Field("otherMemos", &BossNoteSO::otherMemos)
        .Rule(&BossNoteSO::CheckForCycle);
}

BossNoteSO::RuleList BossNoteSO::GetNoteRules() const {
    return MergeRules({});
}

BossNoteSO::RuleList BossNoteSO::GetNoteRules(
    const std::function<bool(const BossNoteRuleSettings&)>& filterFunction) const {
    RuleList rules = GetNoteRules();
    // Entries without a rule go before the filter sees them, so filters and GetMatchRules may use
    // ruleSO unchecked. The overload without a filter keeps such entries.
    std::erase_if(rules, [&](const BossNoteRuleSettings& entry) { return !entry.ruleSO || !filterFunction(entry); });
    return rules;
}

std::vector<Engine::Ref<BossNoteRuleSO>> BossNoteSO::GetMatchRules(const PaymentData& paymentData) const {
    std::vector<Engine::Ref<BossNoteRuleSO>> matches;
    for (const BossNoteRuleSettings& entry : GetActiveNoteRules()) {
        if (entry.ruleSO->IsMatch(paymentData)) matches.push_back(entry.ruleSO);
    }
    return matches;
}

std::vector<Orvex::LocTextHelper> BossNoteSO::GetTextHelperList(bool hasRetry) const {
    std::vector<Orvex::LocTextHelper> paragraphs;
    for (const BossNoteText& paragraph : contentTextList) {
        if (paragraph.CanShow(hasRetry)) paragraphs.push_back(paragraph.GetTextHelper());
    }
    return paragraphs;
}

std::string BossNoteSO::GetMemoText(std::span<const Orvex::LocTextHelper> contentTextList) {
    std::string text;
    for (const Orvex::LocTextHelper& paragraph : contentTextList) text += paragraph.Text() + '\n';
    // If the text is nothing but line breaks, npos + 1 wraps to 0 and all of it is erased.
    // Paragraphs "", "A" and "" join to a break, A and two breaks, and are trimmed to "A"; breaks
    // between paragraphs stay.
    text.erase(text.find_last_not_of('\n') + 1);
    text.erase(0, text.find_first_not_of('\n'));
    return text;
}

// The path is passed by value, so each branch has its own copy. A memo reached through two
// branches is merged in both, and only one that leads back into its own path is skipped, which
// ends the recursion.
BossNoteSO::RuleList BossNoteSO::MergeRules(std::vector<const BossNoteSO*> path) const {
    path.push_back(this);
    RuleList rules;
    if (appendRuleFromOtherMemo) {
        for (const Engine::Ref<BossNoteSO>& memo : otherMemos) {
            if (!memo || std::ranges::count(path, memo.Get()) > 0) {
                Orvex::DebugManager::LogWarning("Memo " + Name() +
                                                " tried to append rules from itself or null memo, skipping.");
                continue;
            }
            for (const BossNoteRuleSettings& entry : memo->MergeRules(path)) {
                // A rule taken over loses its place on the first page, but keeps whether it is
                // active and hidden.
                AppendReplacing(rules, {entry.ruleSO, entry.IsActive(), false, entry.IsHidden()});
            }
        }
    }
    // The memo's own entries come last, so they override what was taken over, the first-page flag
    // included.
    for (const BossNoteRuleSettings& entry : activeRuleSettings) AppendReplacing(rules, entry);
    return rules;
}

void BossNoteSO::CheckForCycle(Engine::Findings& findings) const {
    // This looks at otherMemos alone, whether or not appendRuleFromOtherMemo is set.
    if (Orvex::LeadsBackToItself(*this, &BossNoteSO::otherMemos)) {
        findings.Error("'" + Name() + "' takes over its own rules", "otherMemos");
    }
}

}  // namespace Kelmor
