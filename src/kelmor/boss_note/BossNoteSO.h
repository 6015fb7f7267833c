#pragma once

#include <functional>
#include <span>
#include <string>
#include <vector>

#include "engine/content/Asset.h"
#include "kelmor/boss_note/BossNoteRuleSO.h"
#include "kelmor/boss_note/BossNoteText.h"

namespace Kelmor {

/// A rule's place in one memo. Content writes a plain one as the rule's name.
struct BossNoteRuleSettings {
    static void Describe(Engine::Type<BossNoteRuleSettings>& type);

    bool IsActive() const { return ruleSO && isActive; }
    bool IsShowOnFirstPage() const { return ruleSO && showOnFirstPage; }
    bool IsHidden() const { return ruleSO && isHidden; }

    Engine::Ref<BossNoteRuleSO> ruleSO;
    /// An inactive rule is struck through, and judges nothing.
    bool isActive = true;
    bool showOnFirstPage = true;
    /// A hidden rule judges, but is left out of the full list.
    bool isHidden = false;
};

/// The supervisor's memo for a day: some paragraphs, and the rules by which each outcome is judged.
class BossNoteSO : public Engine::Asset {
public:
    using RuleList = std::vector<BossNoteRuleSettings>;

    static void Describe(Engine::Type<BossNoteSO>& type);

    /// Those taken over from other memos, then its own. A rule appears once, as and where it was last listed.
    RuleList GetNoteRules() const;
    RuleList GetNoteRules(const std::function<bool(const BossNoteRuleSettings&)>& filterFunction) const;
    RuleList GetActiveNoteRules() const { return GetNoteRules(&BossNoteRuleSettings::IsActive); }
    RuleList GetFirstPageNoteRules() const { return GetNoteRules(&BossNoteRuleSettings::IsShowOnFirstPage); }
    /// The active rules that concern the visit, hidden ones included.
    std::vector<Engine::Ref<BossNoteRuleSO>> GetMatchRules(const PaymentData& paymentData) const;

    /// The paragraphs that apply now, with the random ones drawn.
    std::vector<Orvex::LocTextHelper> GetTextHelperList(bool hasRetry) const;
    static std::string GetMemoText(std::span<const Orvex::LocTextHelper> contentTextList);

private:
    /// `path` holds the memos that are waiting for this one's rules.
    RuleList MergeRules(std::vector<const BossNoteSO*> path) const;
    void CheckForCycle(Engine::Findings& findings) const;

    std::vector<BossNoteText> contentTextList;
    RuleList activeRuleSettings;
    bool appendRuleFromOtherMemo = false;
    std::vector<Engine::Ref<BossNoteSO>> otherMemos;
};

}  // namespace Kelmor
