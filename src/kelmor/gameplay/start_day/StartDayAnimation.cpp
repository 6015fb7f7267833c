/*
 * Runs the day's title card as a chain of callbacks: a fade leads to the card, a timed wait leads
 * to a second fade, and that one hides the card and reports back. Each step starts the next, so
 * the caller makes a single call. Only one callback is held, so a run has to end before another
 * begins.
 */
#include "kelmor/gameplay/start_day/StartDayAnimation.h"

#include "engine/localization/Localization.h"
#include "engine/reflect/Type.h"
#include "engine/rig/Rig.h"
#include "engine/text/Text.h"
#include "orvex/channel/FadeEventChannelSO.h"
#include "orvex/utility/TextUtils.h"
#include "orvex/utility/Utils.h"

namespace Kelmor {
namespace {

constexpr float FADE_DURATION = 0.5f;  // Seconds.

}  // namespace

ENGINE_REGISTER(StartDayAnimation);

void StartDayAnimation::Describe(Engine::Type<StartDayAnimation>& type) {
    type.Required("canvas", &StartDayAnimation::canvas)
        .Required("dayText", &StartDayAnimation::dayText)
        .Required("skeletonGraphic", &StartDayAnimation::skeletonGraphic)
        .Required("animationName", &StartDayAnimation::animationName)
        .Field("animationDuration", &StartDayAnimation::animationDuration)
        .Required("fadeEventChannelSO", &StartDayAnimation::fadeEventChannelSO);
}

void StartDayAnimation::PlayTransition(int day, Engine::Callback<> onFinished) {
    const std::string& format = Engine::Service<Engine::Localization>().Translate("UI/Day Value");
    // The text is set before the fade starts, so the card already names the right day when it
    // appears.
    dayText->SetText(Orvex::TextUtils::Replace(format, "{VALUE}", std::to_string(day)));
    callback = std::move(onFinished);
    fadeEventChannelSO->FadeOutAndIn(FADE_DURATION, {this, &StartDayAnimation::StartTransition});
}

void StartDayAnimation::StartTransition() {
    canvas->SetActive(true);
    skeletonGraphic->Play(animationName, false);
    // The wait uses the duration set in content, not the end of the animation itself, so a change
    // to one needs a look at the other.
    StartRoutine(Orvex::Utils::WaitRoutine(animationDuration, {this, &StartDayAnimation::FinishTransition}));
}

void StartDayAnimation::FinishTransition() {
    fadeEventChannelSO->FadeOutAndIn(FADE_DURATION, {this, &StartDayAnimation::HideTitle});
}

void StartDayAnimation::HideTitle() {
    canvas->SetActive(false);
    callback();
}

}  // namespace Kelmor
