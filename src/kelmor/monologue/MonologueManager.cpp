/*
 * Runs a monologue as a chain of steps, each a dialog request followed by a wait. PlaySequence
 * requests the dialog at currentIndex and FinishSequence is its callback. The end of a dialog and
 * every applied variable both lead to TryPlayNextSequence, which moves on only when no dialog is
 * playing and the step's conditions hold. Past the last step the monologue's own callback runs.
 */
#include "kelmor/monologue/MonologueManager.h"

#include "engine/reflect/Type.h"
#include "kelmor/dialog_system/DialogManager.h"
#include "kelmor/dialog_system/request/DialogEventChannelSO.h"
#include "kelmor/monologue/MonologueEventChannelSO.h"

namespace Kelmor {

ENGINE_REGISTER(MonologueManager);

void MonologueManager::Describe(Engine::Type<MonologueManager>& type) {
    type.Required("playMonologueChannelSO", &MonologueManager::playMonologueChannelSO)
        .Required("playDialogChannelSO", &MonologueManager::playDialogChannelSO)
        .Action("PlayMonologue",
                [](MonologueManager& self, const MonologueSO* monologue) { self.PlayMonologue(monologue, nullptr); });
}

void MonologueManager::OnCreated() {
    playMonologueChannelSO->RegisterListener({this, &MonologueManager::PlayMonologue});
    Orvex::IVariableController::OnValueAppliedInRuntime().Add({this, &MonologueManager::OnVariableApplied});
}

void MonologueManager::OnDestroyed() {
    playMonologueChannelSO->RemoveListener({this, &MonologueManager::PlayMonologue});
    Orvex::IVariableController::OnValueAppliedInRuntime().Remove({this, &MonologueManager::OnVariableApplied});
}

void MonologueManager::PlayMonologue(const MonologueSO* monologue, Engine::Callback<> onOver) {
    if (!monologue) return onOver();
    monologueSO = monologue;
    callback = std::move(onOver);
    currentIndex = 0;
    isPlayingMonologue = true;
    PlaySequence();
}

void MonologueManager::TryPlayNextSequence() {
    // A value applied during the dialog does not cut it short. FinishSequence asks again when the
    // dialog ends.
    if (!isPlayingMonologue || isPlayingDialog) return;
    if (!monologueSO->GetMonologueSequence(currentIndex)->IsNextConditionMatch()) return;
    ++currentIndex;
    PlaySequence();
}

void MonologueManager::OnVariableApplied(Orvex::VariableSO& variable) {
    // The step that this value releases must see it, whether or not the mirror has heard of it yet.
    if (isPlayingMonologue) DialogManager::UpdateDialogueLuaVariable(variable);
    TryPlayNextSequence();
}

void MonologueManager::PlaySequence() {
    // The dialog's callback carries this number. If step 3 is replaced by step 4, a late
    // FinishSequence(3) no longer matches and is ignored.
    const unsigned step = ++stepsBegun;
    const MonologueSequence* sequence = monologueSO->GetMonologueSequence(currentIndex);
    isPlayingDialog = sequence != nullptr;
    if (!sequence) {
        isPlayingMonologue = false;
        // The member is emptied before the call, so a callback that starts another monologue does
        // not lose the new one's callback.
        return std::exchange(callback, nullptr)();
    }
    playDialogChannelSO->RaiseAutoResolveEvent(sequence->dialogData, {this, [this, step] { FinishSequence(step); }},
                                               nullptr, true);
}

void MonologueManager::FinishSequence(unsigned step) {
    if (step != stepsBegun) return;
    // Cleared before the event runs, so that a variable the event applies can already release the
    // next step.
    isPlayingDialog = false;
    monologueSO->GetMonologueSequence(currentIndex)->onDialogFinish.Invoke();
    TryPlayNextSequence();
}

}  // namespace Kelmor
