#include "kelmor/cutscene/skip/BaseSkipCutscene.h"

#include "engine/core/Application.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/reflect/Type.h"
#include "engine/render/CanvasGroup.h"
#include "engine/tween/Tweens.h"
#include "kelmor/cutscene/CutsceneBaseEntry.h"

namespace Kelmor {
namespace {

constexpr float INDICATOR_FADE_DURATION = 0.5f;

}  // namespace

void BaseSkipCutscene::Describe(Engine::Type<BaseSkipCutscene>& type) {
    using Self = BaseSkipCutscene;
    type.Field("cutsceneBaseEntry", &Self::cutsceneBaseEntry)
        .Field("onSkipEvent", &Self::onSkipEvent)
        .Field("autoHide", &Self::autoHide)
        .Field("idleTimer", &Self::idleTimer)
        .Required("canvasGroup", &Self::canvasGroup);
}

void BaseSkipCutscene::OnEnabled() {
    isCutscenePlaying = true;
    if (autoHide) StartRoutine(ShowIndicatorOnInput());
}

void BaseSkipCutscene::OnDisabled() {
    isCutscenePlaying = false;
    isHoldTimeReachDuration = false;
    StopAllRoutines();
}

Engine::Routine BaseSkipCutscene::ShowIndicatorOnInput() {
    const auto& input = Engine::Service<Engine::Input>();
    canvasGroup->SetAlpha(0);
    isIndicatorShown = false;
    while (IsWaitingForSkip()) {
        if (input.IsAnyHeld() || input.TouchCount() > 0) {
            FadeIndicator(true);
            idleTimer.Start();
        } else if (idleTimer.IsRunning()) {
            idleTimer.Update(Engine::Time::Delta());
            if (!idleTimer.IsRunning()) FadeIndicator(false);
        }
        co_await Engine::Wait::NextFrame();
    }
}

void BaseSkipCutscene::FadeIndicator(bool shows) {
    if (shows == isIndicatorShown) return;
    isIndicatorShown = shows;
    Engine::Tweens::Fade(*canvasGroup, shows ? 1 : 0, INDICATOR_FADE_DURATION);
}

}  // namespace Kelmor
