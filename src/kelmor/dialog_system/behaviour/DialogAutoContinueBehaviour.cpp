/*
 * Presses the continue button by itself once a line has been typed and a delay has passed. Events
 * from the catcher drive it: a conversation start enables it, each line restarts the wait, an open
 * choice or log window pauses it, and the end of the last line disables it. All starts go through
 * StartAutoContinue, which needs isEnabled and an empty autoContinueRoutine. isAutoContinue says
 * whether the player wants it, and isPause whether something holds it back.
 */
#include "kelmor/dialog_system/behaviour/DialogAutoContinueBehaviour.h"

#include "engine/conversation/view/ContinueButton.h"
#include "engine/conversation/view/LineTypewriter.h"
#include "engine/reflect/Type.h"
#include "engine/ui/widgets/Toggle.h"
#include "kelmor/dialog_system/behaviour/DialogEventCatcherBehaviour.h"
#include "kelmor/setting/GameSettingManager.h"
#include "orvex/channel/BoolEventChannelSO.h"
#include "orvex/ui/EventSystemUtils.h"

namespace Kelmor {
namespace {

using Engine::Wait;
using Self = DialogAutoContinueBehaviour;

}  // namespace

ENGINE_REGISTER(DialogAutoContinueBehaviour);

void DialogAutoContinueBehaviour::Describe(Engine::Type<Self>& type) {
    type.Required("dialogEventCatcherBehaviour", &Self::dialogEventCatcherBehaviour)
        .Field("skipDialogChannel", &Self::skipDialogChannel)
        .Field("toggleHideDialogPanelChannel", &Self::toggleHideDialogPanelChannel)
        .Required("autoContinueToggle", &Self::autoContinueToggle)
        .Required("typewriterEffect", &Self::typewriterEffect)
        .Required("continueButton", &Self::continueButton)
        .Field("autoContinueDelay", &Self::autoContinueDelay)
        .Action("SetAutoContinueDelay", &Self::SetAutoContinueDelay)
        .Action("TogglePauseResume", &Self::TogglePauseResume);
}

void DialogAutoContinueBehaviour::OnCreated() {
    autoContinueToggle->SetOnSilently(false);
    autoContinueToggle->onValueChanged.AddListener({this, &Self::OnToggleValueChanged});

    DialogEventCatcherBehaviour& catcher = *dialogEventCatcherBehaviour;
    catcher.onConversationStart.AddListener({this, &Self::EnableAutoContinue});
    catcher.onConversationLine.AddListener({this, [this](const Engine::SpokenLine&) { OnConversationLine(); }});
    catcher.onLastDialogLineEnded.AddListener({this, &Self::DisableAutoContinue});
    catcher.onChoiceOpen.AddListener({this, &Self::PauseAutoContinue});
    catcher.onLogWindowOpen.AddListener({this, &Self::PauseAutoContinue});
    catcher.onChoiceClose.AddListener({this, &Self::ResumeAutoContinue});
    catcher.onLogWindowClose.AddListener({this, &Self::ResumeAutoContinue});
    for (const auto& channel : {skipDialogChannel, toggleHideDialogPanelChannel}) {
        // Both channels are optional and share one handler, for which true means pause.
        if (channel) channel->RegisterListener({this, &Self::TogglePauseResume});
    }
}

void DialogAutoContinueBehaviour::OnDestroyed() {
    for (const auto& channel : {skipDialogChannel, toggleHideDialogPanelChannel}) {
        if (channel) channel->RemoveListener({this, &Self::TogglePauseResume});
    }
}

float DialogAutoContinueBehaviour::GetAutoContinueDelay() const {
    const auto settings = GameSettingManager::Instance();
    // SetAutoContinueDelay therefore has no effect while a settings manager exists.
    return settings ? settings->DialogAutoContinueValue() : autoContinueDelay;
}

void DialogAutoContinueBehaviour::TogglePauseResume(bool pause) {
    pause ? PauseAutoContinue() : ResumeAutoContinue();
}

void DialogAutoContinueBehaviour::EnableAutoContinue() {
    StopAutoContinue();  // One left over from the conversation before would press into this one.
    // Must be set before ResumeAutoContinue, because StartAutoContinue does nothing without it.
    isEnabled = true;
    isAutoContinue = GameSettingManager::AutoProceedDialogue();
    ResumeAutoContinue();
    // Set silently, so that showing the player's setting does not count as a change of the toggle.
    autoContinueToggle->SetOnSilently(isAutoContinue);
}

void DialogAutoContinueBehaviour::DisableAutoContinue() {
    isEnabled = false;
    StopAutoContinue();
}

void DialogAutoContinueBehaviour::PauseAutoContinue() {
    // With auto-continue off, a pause changes nothing and the typewriter is left running.
    if (!isAutoContinue) return;
    isPause = true;
    StopAutoContinue();
    typewriterEffect->Stop();
}

void DialogAutoContinueBehaviour::ResumeAutoContinue() {
    if (isAutoContinue) StartAutoContinue();
}

void DialogAutoContinueBehaviour::OnToggleValueChanged(bool isActive) {
    isAutoContinue = isActive;
    Orvex::EventSystemUtils::UnselectFromEventSystem(&autoContinueToggle->GetObject());
    isActive ? StartAutoContinue() : StopAutoContinue();
}

void DialogAutoContinueBehaviour::OnConversationLine() {
    // The handle of the previous line is still held even if its routine has ended, and it would
    // keep the resume below from starting a new one.
    StopAutoContinue();
    ResumeAutoContinue();
}

void DialogAutoContinueBehaviour::StartAutoContinue() {
    // A held handle also blocks a second press for the same line: closing the log after the button
    // was pressed starts nothing until the next line arrives.
    if (autoContinueRoutine || !GetObject().IsActive() || !isEnabled) return;
    isPause = false;
    autoContinueRoutine = StartRoutine(AutoContinue());
}

void DialogAutoContinueBehaviour::StopAutoContinue() {
    // Empties the member as well as stopping the routine, which is what lets StartAutoContinue run
    // again.
    if (const auto routine = std::exchange(autoContinueRoutine, std::nullopt)) routine->Stop();
}

Engine::Routine DialogAutoContinueBehaviour::AutoContinue() {
    // Without this wait the typewriter could be asked before it has begun the new line, and the
    // delay would start too early.
    co_await Wait::EndOfFrame();
    while (typewriterEffect->IsPlaying()) co_await Wait::NextFrame();
    // Read once, when typing ends, so a setting changed during the delay applies from the next
    // line.
    co_await Wait::Seconds(GetAutoContinueDelay());
    while (Engine::ConversationRunner::Of(*this).IsPaused()) co_await Wait::NextFrame();
    // Tested again, as typing may have restarted during the waits above.
    if (!isPause && !typewriterEffect->IsPlaying()) continueButton->FastForward();
}

}  // namespace Kelmor
