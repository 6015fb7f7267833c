/*
 * Shows a memo's rules as a list of reusable lines and slides the panel that holds them.
 * SetEntries fills the lines from the first on, makes more from the prefab when they run out, and
 * blanks or switches off the spare ones. Sliding is separate from filling: Slide sets the animator
 * going, and KillAnimationRoutine ends the slide, whether the animation finished or the component
 * was disabled.
 */
#include "kelmor/boss_note/window/BossNoteRuleContainer.h"

#include <utility>

#include "engine/animation/Animator.h"
#include "engine/reflect/Type.h"
#include "kelmor/boss_note/window/BossNoteRuleEntry.h"
#include "orvex/utility/AnimatorUtils.h"

namespace Kelmor {

ENGINE_REGISTER(BossNoteRuleContainer);

void BossNoteRuleContainer::Describe(Engine::Type<BossNoteRuleContainer>& type) {
    using Self = BossNoteRuleContainer;
    type.Required("ruleEntryPrefab", &Self::ruleEntryPrefab)
        .Required("ruleEntryParent", &Self::ruleEntryParent)
        .Field("entryColorFormat", &Self::entryColorFormat)
        .Field("deactiveWhenEmpty", &Self::deactiveWhenEmpty)
        .Field("deactiveEntryOnInactive", &Self::deactiveEntryOnInactive)
        .Field("animator", &Self::animator)
        .Field("openTrigger", &Self::openTrigger)
        .Field("closeTrigger", &Self::closeTrigger)
        .Field("hideTrigger", &Self::hideTrigger)
        .Field("onAnimationStart", &Self::onAnimationStart)
        .Field("onAnimationEnd", &Self::onAnimationEnd)
        .Action("OpenContainer", &Self::OpenContainer)
        .Action("CloseContainer", &Self::CloseContainer)
        .Action("ToggleContainer", &Self::ToggleContainer);
}

void BossNoteRuleContainer::SetEntries(const BossNoteSO& noteSO) {
    SetEntries(noteSO.GetNoteRules([](const BossNoteRuleSettings& settings) { return !settings.IsHidden(); }));
}

void BossNoteRuleContainer::SetEntries(const BossNoteSO::RuleList& noteRuleSettings) {
    if (ruleEntries.empty()) LoadEntries();
    GetObject().SetActive(!noteRuleSettings.empty() || !deactiveWhenEmpty);

    for (size_t i = 0; i < noteRuleSettings.size(); ++i) ShowRule(i, noteRuleSettings[i]);
    for (size_t i = noteRuleSettings.size(); i < ruleEntries.size(); ++i) {
        if (deactiveEntryOnInactive) {
            ruleEntries[i]->GetObject().SetActive(false);
        } else {
            ruleEntries[i]->HideRuleText();
        }
    }
}

// Bypasses Slide, so it works in the middle of a slide too and fires neither animation event
// itself.
void BossNoteRuleContainer::HideContainer() {
    if (!animator) return;
    animator->SetTrigger(hideTrigger);
    isOpened = false;
}

void BossNoteRuleContainer::LoadEntries() {
    // Inactive lines must be found as well, or a line that was switched off would be missed and a
    // duplicate made in its place.
    const auto found = ruleEntryParent->GetComponentsInChildren<BossNoteRuleEntry>(Engine::Search::IncludeInactive);
    ruleEntries.assign(found.begin(), found.end());
}

void BossNoteRuleContainer::ShowRule(size_t index, const BossNoteRuleSettings& settings) {
    // The index may be at most one past the end. SetEntries counts up from 0, so adding one line
    // is enough.
    if (index == ruleEntries.size()) ruleEntries.push_back(&ruleEntryPrefab.Instantiate(ruleEntryParent.Get()));

    BossNoteRuleEntry& entry = *ruleEntries[index];
    if (!entryColorFormat.empty()) entry.SetColor(entryColorFormat[index % entryColorFormat.size()]);
    entry.SetRuleText(*settings.ruleSO, settings.IsActive());
    // A shorter list may have switched this line off earlier.
    entry.GetObject().SetActive(true);
}

void BossNoteRuleContainer::Slide(bool open) {
    if (!animator || onAnimation || isOpened == open) return;
    // Set before the activity check, so a panel that is inactive still remembers the state asked
    // for.
    isOpened = open;
    if (!GetObject().IsActive()) return;  // No routine would run to end the animation.

    onAnimation = true;
    animator->SetTrigger(open ? openTrigger : closeTrigger);
    WaitAnimationFinish();
}

void BossNoteRuleContainer::WaitAnimationFinish() {
    onAnimationStart.Invoke();
    animationRoutine = StartRoutine(
        Orvex::AnimatorUtils::WaitAnimationFinish(animator, {this, &BossNoteRuleContainer::KillAnimationRoutine}));
}

void BossNoteRuleContainer::KillAnimationRoutine() {
    // Both the end of the wait and OnDisabled come here, and the exchange lets only the first
    // through, so each slide gets one end event. The flag is already clear when that event fires,
    // so a listener may start the next slide at once.
    if (!std::exchange(onAnimation, false)) return;
    animationRoutine.Stop();
    onAnimationEnd.Invoke();
}

}  // namespace Kelmor
