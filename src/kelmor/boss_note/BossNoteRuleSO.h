#pragma once

#include <memory>
#include <span>
#include <string>
#include <vector>

#include "engine/content/Asset.h"
#include "kelmor/boss_note/NoteRule.h"
#include "orvex/localization/LocTextHelper.h"
#include "orvex/utility/value/Pair.h"

namespace Kelmor {

/// One order of a memo: which cars it concerns, and what must be done with them.
class BossNoteRuleSO : public Engine::Asset {
public:
    enum class Resolution { Accept, Reject, Detain };

    static void Describe(Engine::Type<BossNoteRuleSO>& type);

    /// Its line in the memo, in the current language.
    std::string RuleText() const;
    /// Whether every condition holds. A rule without any concerns no car.
    bool IsMatch(const PaymentData& paymentData) const;

    Resolution GetNoteResolution() const { return resolution; }
    /// Whether `outcome` obeys this rule, given all the rules that match the visit.
    bool IsSameResolution(Resolution outcome, std::span<const Engine::Ref<BossNoteRuleSO>> activeBossNoteRules) const;

    /// For authoring: adds a blank condition of one of the kinds of `NoteRule::GetRuleTypeList`, and of no other.
    void AppendNewRule(std::string_view ruleType);

private:
    Orvex::LocTextHelper formatTextHelper{"{CONTENT}"};
    Orvex::LocTextHelper ruleTextHelper;
    std::vector<std::shared_ptr<NoteRule>> checkingRules;

    Resolution resolution = Resolution::Accept;
    bool multipleResolution = false;
    /// Where the other rule matches too, its outcome here is right as well.
    std::vector<Orvex::Pair<Engine::Ref<BossNoteRuleSO>, Resolution>> otherConditionResolutions;
};

}  // namespace Kelmor
