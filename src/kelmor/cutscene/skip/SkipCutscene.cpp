#include "kelmor/cutscene/skip/SkipCutscene.h"

#include "engine/core/Application.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/platform/Screen.h"
#include "engine/reflect/Type.h"
#include "engine/ui/widgets/Slider.h"
#include "kelmor/cutscene/CutsceneBaseEntry.h"

namespace Kelmor {

using Engine::Wait;

ENGINE_REGISTER(SkipCutscene);

void SkipCutscene::Describe(Engine::Type<SkipCutscene>& type) {
    type.Base<BaseSkipCutscene>()
        .Field("holdDuration", &SkipCutscene::holdDuration)
        .Required("skipSlider", &SkipCutscene::skipSlider)
        .Field("keyForSkip", &SkipCutscene::keyForSkip);
}

void SkipCutscene::OnEnabled() {
    if (Engine::Service<Engine::Screen>().IsMobile()) return SetEnabled(false);
    BaseSkipCutscene::OnEnabled();
    skipSlider->SetRange(0, holdDuration);
    StartRoutine(SkipOnHold());
}

Engine::Routine SkipCutscene::SkipOnHold() {
    const auto& input = Engine::Service<Engine::Input>();
    while (IsWaitingForSkip()) {
        float holdTime = 0;
        for (const Engine::Key key : keyForSkip) {
            while (input.IsHeld(key) && !isHoldTimeReachDuration) {
                holdTime += Engine::Time::Delta();
                skipSlider->SetValue(holdTime);
                isHoldTimeReachDuration = holdTime > holdDuration;
                co_await Wait::NextFrame();
            }
        }
        skipSlider->SetValue(0);
        co_await Wait::NextFrame();
    }
    co_await Wait::NextFrame();
    if (cutsceneBaseEntry) cutsceneBaseEntry->ForceFinishCutscene();
    onSkipEvent.Invoke();
}

}  // namespace Kelmor
