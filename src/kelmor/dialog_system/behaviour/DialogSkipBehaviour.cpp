/*
 * Skips dialogue by pressing the continue button again and again from a routine. A click starts it
 * through StartDialogSkip, and events from the catcher stop it when a choice opens or the last
 * line begins. Whether a skip is under way is kept in DialogManager, and the routine reads it
 * after each press, so clearing that flag is enough to end the loop.
 */
#include "kelmor/dialog_system/behaviour/DialogSkipBehaviour.h"

#include "engine/conversation/view/ContinueButton.h"
#include "engine/reflect/Type.h"
#include "kelmor/dialog_system/DialogManager.h"
#include "kelmor/dialog_system/behaviour/DialogEventCatcherBehaviour.h"
#include "orvex/channel/BoolEventChannelSO.h"

namespace Kelmor {
namespace {

constexpr float SKIP_STEP = 0.1f;  // seconds

}  // namespace

ENGINE_REGISTER(DialogSkipBehaviour);

void DialogSkipBehaviour::Describe(Engine::Type<DialogSkipBehaviour>& type) {
    type.Required("dialogEventCatcher", &DialogSkipBehaviour::dialogEventCatcher)
        .Required("continueButton", &DialogSkipBehaviour::continueButton)
        .Required("skipButton", &DialogSkipBehaviour::skipButton)
        .Field("onDialogSkipChannel", &DialogSkipBehaviour::onDialogSkipChannel)
        .Action("StopDialogSkip", &DialogSkipBehaviour::StopDialogSkip)
        .Action("SetButtonActive", &DialogSkipBehaviour::SetButtonActive);
}

// Adding and removing share this one list, so a new wire needs a single line and is taken back
// when the component is disabled.
void DialogSkipBehaviour::SetListening(bool listens) {
    const auto wire = [&](Engine::WiredEvent& event, void (DialogSkipBehaviour::*operation)()) {
        listens ? event.AddListener({this, operation}) : event.RemoveListener({this, operation});
    };
    wire(skipButton->onClick, &DialogSkipBehaviour::StartDialogSkip);
    // Only the button goes at this point; a skip under way carries on until the menu opens.
    wire(dialogEventCatcher->onPrepareChoice, &DialogSkipBehaviour::HideButton);
    wire(dialogEventCatcher->onChoiceOpen, &DialogSkipBehaviour::StopDialogSkip);
    wire(dialogEventCatcher->onLastDialogLineEnded, &DialogSkipBehaviour::StopDialogSkip);
    wire(dialogEventCatcher->onChoiceClose, &DialogSkipBehaviour::SetButtonActive);
    wire(dialogEventCatcher->onConversationStart, &DialogSkipBehaviour::SetButtonActive);
}

void DialogSkipBehaviour::StartDialogSkip() {
    // Keeps a second click from starting another routine beside the first.
    if (DialogManager::IsSkippingDialogue()) return;
    // The flag has to be set before the routine starts, because Skip gives up after its first
    // press if it finds the flag cleared.
    SetSkipping(true);
    skipRoutine = StartRoutine(Skip());
}

// Skip can end up here through its own press, when that brings on a choice or the last line. The
// channel hears false even if no skip was running.
void DialogSkipBehaviour::StopDialogSkip() {
    SetSkipping(false);
    HideButton();
    skipRoutine.Stop();
}

void DialogSkipBehaviour::SetButtonActive() {
    skipRoutine.Stop();
    skipButton->GetObject().SetActive(true);
}

void DialogSkipBehaviour::HideButton() {
    skipButton->GetObject().SetActive(false);
}

void DialogSkipBehaviour::SetSkipping(bool isSkipping) {
    DialogManager::SetSkippingDialogue(isSkipping);
    if (onDialogSkipChannel) onDialogSkipChannel->RaiseEvent(isSkipping);
}

Engine::Routine DialogSkipBehaviour::Skip() {
    const Engine::ConversationRunner& runner = Engine::ConversationRunner::Of(*this);
    for (bool isLastPress = false; !isLastPress;) {
        // Read before the press, which may move the conversation on. Once the runner has no
        // responses, one more press follows and the loop ends.
        isLastPress = !runner.HasResponses();
        while (runner.IsPaused()) co_await Engine::Wait::NextFrame();
        continueButton->FastForward();
        // The press itself may have stopped the skip, even before this routine's handle was stored.
        if (!DialogManager::IsSkippingDialogue()) co_return;
        // Spaces the presses out: with a step of 0.1, five of them take at least about half a
        // second.
        co_await Engine::Wait::Seconds(SKIP_STEP);
    }
}

}  // namespace Kelmor
