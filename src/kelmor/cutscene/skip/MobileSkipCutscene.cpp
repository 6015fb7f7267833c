#include "kelmor/cutscene/skip/MobileSkipCutscene.h"

#include <utility>

#include "engine/core/Time.h"
#include "engine/reflect/Type.h"
#include "engine/ui/widgets/Button.h"
#include "kelmor/cutscene/CutsceneBaseEntry.h"
#include "kelmor/ui/window/PromptWindow.h"

namespace Kelmor {
namespace {

using Self = MobileSkipCutscene;

}  // namespace

ENGINE_REGISTER(MobileSkipCutscene);

void MobileSkipCutscene::Describe(Engine::Type<Self>& type) {
    type.Base<BaseSkipCutscene>()
        .Field("autoInitialize", &Self::autoInitialize)
        .Required("mobileSkipCanvas", &Self::mobileSkipCanvas)
        .Required("skipPromptWindow", &Self::skipPromptWindow)
        .Required("skipButton", &Self::skipButton)
        .Field("skipBodyText", &Self::skipBodyText);
}

void MobileSkipCutscene::OnCreated() {
    skipButton->onClick.AddListener({this, &Self::OpenPrompt});
    if (autoInitialize) Enable(nullptr);
}

void MobileSkipCutscene::OnDisabled() {
    BaseSkipCutscene::OnDisabled();
    RestoreTime();
}

void MobileSkipCutscene::Enable(Engine::Ref<CutsceneBaseEntry> entry) {
    cutsceneBaseEntry = std::move(entry);
    mobileSkipCanvas->SetActive(true);
    SetEnabled(true);
}

void MobileSkipCutscene::OpenPrompt() {
    if (skipPromptWindow->IsOpened()) return;
    isAsking = true;
    idleTimer.Stop();
    Engine::Time::SetScale(0);
    if (cutsceneBaseEntry) cutsceneBaseEntry->PauseCutscene();
    skipPromptWindow->OpenWindow(skipBodyText.Text(), {this, &Self::Skip}, {this, &Self::Resume});
    StartRoutine(ResumeIfLeftUnanswered());
}

Engine::Routine MobileSkipCutscene::ResumeIfLeftUnanswered() {
    while (isAsking && skipPromptWindow->IsOpened()) co_await Engine::Wait::NextFrame();
    if (isAsking) Resume();
}

void MobileSkipCutscene::Skip() {
    RestoreTime();
    if (cutsceneBaseEntry) cutsceneBaseEntry->ForceFinishCutscene();
    onSkipEvent.Invoke();
}

void MobileSkipCutscene::Resume() {
    RestoreTime();
    if (cutsceneBaseEntry) cutsceneBaseEntry->ResumeCutscene();
}

void MobileSkipCutscene::RestoreTime() {
    if (std::exchange(isAsking, false)) Engine::Time::SetScale(1);
}

}  // namespace Kelmor
