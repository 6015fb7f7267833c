/*
 * Judges a visit by one memo rule: IsMatch asks the conditions whether the rule concerns it, and
 * IsSameResolution compares the outcome with those the rule allows.
 */
#include "kelmor/boss_note/BossNoteRuleSO.h"

#include <algorithm>

#include "engine/reflect/Type.h"
#include "orvex/utility/TextUtils.h"

namespace Kelmor {

ENGINE_REGISTER(BossNoteRuleSO);

void BossNoteRuleSO::Describe(Engine::Type<BossNoteRuleSO>& type) {
    type.Field("formatTextHelper", &BossNoteRuleSO::formatTextHelper)
        .Field("ruleTextHelper", &BossNoteRuleSO::ruleTextHelper)
        .Field("checkingRules", &BossNoteRuleSO::checkingRules)
        .Field("resolution", &BossNoteRuleSO::resolution)
        .Field("multipleResolution", &BossNoteRuleSO::multipleResolution)
        .Field("otherConditionResolutions", &BossNoteRuleSO::otherConditionResolutions);
}

std::string BossNoteRuleSO::RuleText() const {
    return Orvex::TextUtils::Replace(formatTextHelper.Text(), "{CONTENT}", ruleTextHelper.Text());
}

bool BossNoteRuleSO::IsMatch(const PaymentData& paymentData) const {
    // An empty slot in the list counts as a condition that fails.
    const auto holds = [&](const std::shared_ptr<NoteRule>& rule) { return rule && rule->IsMatch(paymentData); };
    // The check for emptiness is needed because all_of is true for an empty range.
    return !checkingRules.empty() && std::ranges::all_of(checkingRules, holds);
}

bool BossNoteRuleSO::IsSameResolution(Resolution outcome,
                                      std::span<const Engine::Ref<BossNoteRuleSO>> activeBossNoteRules) const {
    // With Accept as its own resolution and a pair of rule B and Detain, Detain is right only
    // while B is among the active rules. Accept stays right either way.
    if (multipleResolution) {
        for (const auto& [otherRule, otherOutcome] : otherConditionResolutions) {
            if (otherOutcome == outcome && std::ranges::count(activeBossNoteRules, otherRule) > 0) return true;
        }
    }
    return outcome == resolution;
}

void BossNoteRuleSO::AppendNewRule(std::string_view ruleType) {
    // An unknown kind gives null, and the list is left as it was.
    if (auto rule = NoteRule::CreateRule(ruleType)) checkingRules.push_back(std::move(rule));
}

}  // namespace Kelmor
