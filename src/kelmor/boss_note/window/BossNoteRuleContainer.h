#pragma once

#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "engine/reflect/WiredEvent.h"
#include "engine/scene/Template.h"
#include "kelmor/boss_note/BossNoteSO.h"

namespace Engine {
class Animator;
}  // namespace Engine

namespace Kelmor {

class BossNoteRuleEntry;

/// A list of a memo's rules. With an animator it is also a panel that slides open and shut.
class BossNoteRuleContainer : public Engine::Component {
public:
    static void Describe(Engine::Type<BossNoteRuleContainer>& type);

    /// Every rule of the memo that is not hidden.
    void SetEntries(const BossNoteSO& noteSO);
    void SetEntries(const BossNoteSO::RuleList& noteRuleSettings);

    // A request that arrives while it slides is dropped.
    void OpenContainer() { Slide(true); }
    void CloseContainer() { Slide(false); }
    void ToggleContainer() { Slide(!isOpened); }
    /// Shuts it at once.
    void HideContainer();

protected:
    void OnDisabled() override { KillAnimationRoutine(); }

private:
    void LoadEntries();
    void ShowRule(size_t index, const BossNoteRuleSettings& settings);
    void Slide(bool open);
    void WaitAnimationFinish();
    void KillAnimationRoutine();

    Engine::Template<BossNoteRuleEntry> ruleEntryPrefab;
    Engine::Ref<Engine::Object> ruleEntryParent;
    std::vector<Engine::Color> entryColorFormat;  // Backgrounds, used in turn.
    bool deactiveWhenEmpty = false;
    bool deactiveEntryOnInactive = false;  // Spare lines are hidden, and not just told to look empty.

    Engine::Ref<Engine::Animator> animator;
    std::string openTrigger = "Open", closeTrigger = "Close", hideTrigger = "Hide";
    Engine::WiredEvent onAnimationStart, onAnimationEnd;

    std::vector<Engine::Ref<BossNoteRuleEntry>> ruleEntries;
    bool isOpened = false;
    bool onAnimation = false;
    Engine::RoutineHandle animationRoutine;
};

}  // namespace Kelmor
