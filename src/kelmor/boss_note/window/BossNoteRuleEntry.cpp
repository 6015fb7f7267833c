/*
 * Draws one rule as a text line with a coloured background. The look for active, inactive and
 * spare lines is left to wired events, while striking the text out is done here.
 */
#include "kelmor/boss_note/window/BossNoteRuleEntry.h"

#include "engine/reflect/Type.h"
#include "engine/render/Image.h"
#include "engine/text/Text.h"
#include "kelmor/boss_note/BossNoteRuleSO.h"

namespace Kelmor {

ENGINE_REGISTER(BossNoteRuleEntry);

void BossNoteRuleEntry::Describe(Engine::Type<BossNoteRuleEntry>& type) {
    type.Required("ruleText", &BossNoteRuleEntry::ruleText)
        .Required("backgroundImage", &BossNoteRuleEntry::backgroundImage)
        .Field("strikeThroughOnInactive", &BossNoteRuleEntry::strikeThroughOnInactive)
        .Field("onRuleActive", &BossNoteRuleEntry::onRuleActive)
        .Field("onRuleInactive", &BossNoteRuleEntry::onRuleInactive)
        .Field("onRuleHide", &BossNoteRuleEntry::onRuleHide);
}

// Fires exactly one of the two events on each call, even if the state has not changed. With
// strikeThroughOnInactive off, an inactive rule keeps its plain text but still fires
// onRuleInactive.
void BossNoteRuleEntry::SetRuleText(const BossNoteRuleSO& ruleSO, bool isActive) {
    // An active rule is never struck, whatever the setting says.
    const bool isStruck = !isActive && strikeThroughOnInactive;
    ruleText->SetText(isStruck ? "<s>" + ruleSO.RuleText() + "</s>" : ruleSO.RuleText());
    (isActive ? onRuleActive : onRuleInactive).Invoke();
}

void BossNoteRuleEntry::SetColor(Engine::Color color) {
    backgroundImage->SetColor(color);
}

}  // namespace Kelmor
