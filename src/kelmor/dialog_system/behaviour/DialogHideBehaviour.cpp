/*
 * Plays the panel's closing and opening animations on request from two buttons, wired actions or
 * other code, with isHidden deciding which request counts. Hiding changes the buttons and raises
 * the channel as the animation starts, whereas showing leaves most of that to FinishShowing, when
 * the panel is back. The overloads with a duration set the animator's speed and then take the same
 * path.
 */
#include "kelmor/dialog_system/behaviour/DialogHideBehaviour.h"

#include "engine/reflect/Type.h"
#include "engine/ui/widgets/Button.h"
#include "kelmor/ui/transition/AnimatorWindowTransitionController.h"
#include "orvex/channel/BoolEventChannelSO.h"

namespace Kelmor {

ENGINE_REGISTER(DialogHideBehaviour);

void DialogHideBehaviour::Describe(Engine::Type<DialogHideBehaviour>& type) {
    type.Field("hideDuration", &DialogHideBehaviour::hideDuration)
        .Required("hideButton", &DialogHideBehaviour::hideButton)
        .Required("showButton", &DialogHideBehaviour::showButton)
        .Required("animatorTransitionController", &DialogHideBehaviour::animatorTransitionController)
        .Field("toggleShowDialogPanel", &DialogHideBehaviour::toggleShowDialogPanel)
        .Action("HideDialogPanel", [](DialogHideBehaviour& self) { self.HideDialogPanel(); })
        .Action("ShowDialogPanel", [](DialogHideBehaviour& self) { self.ShowDialogPanel(); });
}

void DialogHideBehaviour::OnCreated() {
    // The lambdas pick the overload without a duration; the bare method name would stand for both.
    hideButton->onClick.AddListener({this, [this] { HideDialogPanel(); }});
    showButton->onClick.AddListener({this, [this] { ShowDialogPanel(); }});
}

void DialogHideBehaviour::HideDialogPanel() {
    if (isHidden) return;
    animatorTransitionController->PlayCloseTransitionAnimation(nullptr, {this, [this] { isHidden = true; }});
    if (toggleShowDialogPanel) toggleShowDialogPanel->RaiseEvent(true);
    showButton->GetObject().SetActive(true);
    hideButton->SetInteractable(false);
}

void DialogHideBehaviour::ShowDialogPanel() {
    if (!isHidden) return;
    animatorTransitionController->PlayOpenTransitionAnimation(nullptr, {this, &DialogHideBehaviour::FinishShowing});
    showButton->GetObject().SetActive(false);
}

void DialogHideBehaviour::HideDialogPanel(float duration) {
    // The speed is a ratio: with a hideDuration of 0.5, a duration of 0.25 gives 2, which is twice
    // as fast. The duration must not be zero. The test repeats the one in HideDialogPanel, so a
    // call that will do nothing leaves the speed alone.
    if (!isHidden) animatorTransitionController->SetAnimatorSpeed(hideDuration / duration);
    HideDialogPanel();
}

void DialogHideBehaviour::ShowDialogPanel(float duration) {
    if (isHidden) animatorTransitionController->SetAnimatorSpeed(hideDuration / duration);
    ShowDialogPanel();
}

// Until this runs isHidden is still true, so a request to hide during the opening animation is
// ignored. Setting the speed back to 1 ends the effect of an earlier call with a duration.
void DialogHideBehaviour::FinishShowing() {
    animatorTransitionController->SetAnimatorSpeed(1);
    if (toggleShowDialogPanel) toggleShowDialogPanel->RaiseEvent(false);
    hideButton->SetInteractable(true);
    isHidden = false;
}

}  // namespace Kelmor
