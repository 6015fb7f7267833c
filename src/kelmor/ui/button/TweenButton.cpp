/*
 * Plays one of two animations as a button moves between normal and selected, and tells wired
 * handlers about it. The plain setters play their animation whatever the present state, while the
 * Try methods act only on a real change. Selecting a button also sends its related buttons back to
 * normal. The methods that change the state share a resting position, which must be recorded
 * before any animation moves the button.
 */
#include "kelmor/ui/button/TweenButton.h"

#include <utility>

#include "engine/reflect/Type.h"
#include "engine/scene/Transform.h"
#include "engine/ui/widgets/Button.h"
#include "engine/ui/widgets/Selectable.h"
#include "kelmor/ui/transition/TweenAnimation.h"

namespace Kelmor {

ENGINE_REGISTER(TweenButton);

void TweenButton::Describe(Engine::Type<TweenButton>& type) {
    type.Required("normalStateAnimation", &TweenButton::normalStateAnimation)
        .Required("selectedStateAnimation", &TweenButton::selectedStateAnimation)
        .Required("button", &TweenButton::button)
        .Field("onNormalState", &TweenButton::onNormalState)
        .Field("onSelectedState", &TweenButton::onSelectedState)
        .Field("otherRelatedButtons", &TweenButton::otherRelatedButtons)
        .Action("SetNormalStateAnimation", &TweenButton::SetNormalStateAnimation)
        .Action("SetSelectedStateAnimation", &TweenButton::SetSelectedStateAnimation)
        .Action("ToggleNormalSelectedState", &TweenButton::ToggleNormalSelectedState)
        .Action("TrySetNormalStateAnimation", &TweenButton::TrySetNormalStateAnimation)
        .Action("TrySetSelectedStateAnimation", &TweenButton::TrySetSelectedStateAnimation)
        .Action("TrySetNormalOtherButtons", &TweenButton::TrySetNormalOtherButtons)
        .Action("InstantNormalState", &TweenButton::InstantNormalState)
        .Action("ForceNormalState", &TweenButton::ForceNormalState)
        .Action("ForceStaySelected", &TweenButton::ForceStaySelected);
}

void TweenButton::SetNormalStateAnimation() {
    Initialize();
    normalStateAnimation->PlayAnimation();
    onNormalState.Invoke();
    // Set after the event, so a handler of onNormalState that asks IsNormalState still gets the
    // state from before the call.
    isNormalState = true;
}

void TweenButton::SetSelectedStateAnimation() {
    Initialize();
    // Starts the selected animation from the resting place, even if an earlier animation left the
    // button elsewhere.
    GetTransform().SetAnchoredPosition(defaultPosition);
    selectedStateAnimation->PlayAnimation();
    // Returning to normal doesn't pass on to further buttons, so two buttons may list each other
    // without an endless loop.
    TrySetNormalOtherButtons();
    onSelectedState.Invoke();
    isNormalState = false;
}

void TweenButton::ToggleNormalSelectedState() {
    isNormalState ? SetSelectedStateAnimation() : SetNormalStateAnimation();
}

void TweenButton::TrySetNormalStateAnimation() {
    Initialize();
    if (isNormalState) return;
    // Brings the selected animation to its end before the normal one starts, so the two don't run
    // on the same button together.
    selectedStateAnimation->ForceFinishAnimation();
    SetNormalStateAnimation();
}

void TweenButton::TrySetSelectedStateAnimation() {
    Initialize();
    if (!isNormalState) return;
    normalStateAnimation->ForceFinishAnimation();
    SetSelectedStateAnimation();
}

void TweenButton::TrySetNormalOtherButtons() {
    for (const auto& other : otherRelatedButtons) other->TrySetNormalStateAnimation();
}

void TweenButton::InstantNormalState() {
    Initialize();
    normalStateAnimation->StopAnimation();
    selectedStateAnimation->StopAnimation();
    onNormalState.Invoke();
    // Comes last, so the resting place wins over any position that a handler of onNormalState has
    // set.
    GetTransform().SetAnchoredPosition(defaultPosition);
}

void TweenButton::ForceNormalState() {
    // Plays the animation and invokes onNormalState even when the button is normal already.
    SetNormalStateAnimation();
    button->ForceLook(Engine::ControlState::Normal);
}

void TweenButton::ForceStaySelected(bool isSelected) {
    button->KeepSelectedLook(isSelected);
}

void TweenButton::AddListener(Engine::Callback<> onClick) const {
    button->onClick.AddListener(std::move(onClick));
}

void TweenButton::SetInteractable(bool isInteractable) const {
    button->SetInteractable(isInteractable);
}

void TweenButton::Initialize() {
    // Only the first call records the position. If the button rests at (0, 10) and an animation
    // takes it to (0, 20), later calls still keep (0, 10).
    if (!std::exchange(isInitialized, true)) defaultPosition = GetTransform().AnchoredPosition();
}

}  // namespace Kelmor
