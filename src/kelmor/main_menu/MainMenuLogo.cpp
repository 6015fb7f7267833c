/*
 * Steps a logo through a list of looks, one per click, and returns it to the default look after an
 * idle spell. MoveToNextSetting advances currentSettingIndex, restarts the idle timer and applies
 * the look. OnUpdate drives the timer, which ends in FadeInLogo unless the default look is already
 * on. A look is a set of mask widths, reached by tween or at once, plus a button text, a sound and
 * an event.
 */
#include "kelmor/main_menu/MainMenuLogo.h"

#include "engine/core/Time.h"
#include "engine/reflect/Type.h"
#include "engine/render/CanvasGroup.h"
#include "engine/scene/Transform.h"
#include "engine/text/Text.h"
#include "engine/text/Utf8.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/widgets/Button.h"
#include "orvex/audio/SFXPlayerEventChannelSO.h"

namespace Kelmor {

using Engine::Transform;
namespace Tweens = Engine::Tweens;
namespace Utf8 = Engine::Utf8;

ENGINE_REGISTER(MainMenuLogo);

void MainMenuLogo::Settings::Describe(Engine::Type<Settings>& type) {
    type.Field("currentText", &Settings::currentText)
        .Field("nextText", &Settings::nextText)
        .Field("useTweenToMasking", &Settings::useTweenToMasking)
        .Field("tweenDuration", &Settings::tweenDuration)
        .Field("ease", &Settings::ease)
        .Field("maskingSettings", &Settings::maskingSettings)
        .Field("overrideAudioClip", &Settings::overrideAudioClip)
        .Field("onClickEvent", &Settings::onClickEvent);
}

void MainMenuLogo::Settings::Apply() const {
    if (useTweenToMasking) {
        TweenMask(tweenDuration);
    } else {
        SetMask();
    }
    onClickEvent.Invoke();
}

void MainMenuLogo::Settings::TweenMask(float duration) const {
    for (const auto& [rect, width] : maskingSettings) {
        // Only the width is animated; the height is the one the rect has when the tween starts.
        const Engine::Vec2 size{width, rect->SizeDelta().y};
        Tweens::Property(*rect, &Transform::SizeDelta, &Transform::SetSizeDelta, size, duration).SetEase(ease);
    }
}

void MainMenuLogo::Settings::SetMask() const {
    for (const auto& [rect, width] : maskingSettings) {
        // Stops tweens still running on the rect, or one begun by TweenMask would go on
        // overwriting the width set here.
        Tweens::KillAll(*rect);
        rect->SetSizeDelta({width, rect->SizeDelta().y});
    }
}

void MainMenuLogo::Describe(Engine::Type<MainMenuLogo>& type) {
    using Self = MainMenuLogo;
    type.Required("button", &Self::button)
        .Field("buttonText", &Self::buttonText)
        .Field("idleTime", &Self::idleTime)
        .Field("fadeDuration", &Self::fadeDuration)
        .Required("canvasGroup", &Self::canvasGroup)
        .Field("defaultAudioClip", &Self::defaultAudioClip)
        .Required("sfxChannel", &Self::sfxChannel)
        .Field("defaultSetting", &Self::defaultSetting)
        .Field("miniGameSettings", &Self::miniGameSettings)
        .Field("onBackToFirstSetting", &Self::onBackToFirstSetting);
}

void MainMenuLogo::OnStarted() {
    // Only the button text is set at the start. The masks keep their scene widths, and the default
    // look's event does not run until the logo fades back.
    if (buttonText) buttonText->SetText(defaultSetting.nextText);
    button->onClick.AddListener({this, &MainMenuLogo::MoveToNextSetting});
    // Created before the restart below, which starts this very timer.
    idleTimer = Orvex::Timer(idleTime);
    RestartIdleTimer();
}

void MainMenuLogo::OnUpdate() {
    idleTimer.Update(Engine::Time::Delta());
}

void MainMenuLogo::MoveToNextSetting() {
    // Leaves before the index moves, so with no looks a click neither changes anything nor
    // restarts the idle timer.
    if (miniGameSettings.empty()) return;
    // With 3 looks, a click at index 2 makes it 3, which wraps to 0. onBackToFirstSetting then
    // runs before the first look is applied.
    if (++currentSettingIndex >= std::ssize(miniGameSettings)) {
        currentSettingIndex = 0;
        onBackToFirstSetting.Invoke();
    }
    RestartIdleTimer();
    ApplySettings(miniGameSettings.at(currentSettingIndex), true);
}

void MainMenuLogo::ApplySettings(const Settings& settings, bool playAudio) {
    if (buttonText) buttonText->SetText(settings.nextText);
    // A look's own clip wins over the default one. Clicks play a sound, while the idle return
    // passes false and stays silent.
    if (playAudio) sfxChannel->RaiseEvent(settings.overrideAudioClip ? settings.overrideAudioClip : defaultAudioClip);
    settings.Apply();
}

void MainMenuLogo::RestartIdleTimer() {
    idleTimer.Start(nullptr, {this, &MainMenuLogo::InvokeEventIdleTimer});
}

void MainMenuLogo::InvokeEventIdleTimer() {
    // With the default look on there is nothing to go back to, and fading would only make the logo
    // blink.
    if (currentSettingIndex != DEFAULT_LOOK) FadeInLogo(fadeDuration);
}

void MainMenuLogo::FadeInLogo(float duration) {
    // Hidden first, so the change of look isn't seen before the fade. Resetting the index makes
    // the next click start the list over.
    canvasGroup->SetAlpha(0);
    currentSettingIndex = DEFAULT_LOOK;
    ApplySettings(defaultSetting, false);
    Tweens::Fade(*canvasGroup, 1, duration);
}

// Appends one look per character of the text, leaving existing looks in place. "Go on" gives four:
// "G" with next "o", "Go " with next "o", "Go o" with next "n", and "Go on" with no next.
void MainMenuLogo::GenerateSettings(std::string_view fullText) {
    if (fullText.empty()) return;
    // Counted in characters and not bytes, so a letter of several bytes is never cut in two.
    const int length = Utf8::Length(fullText);
    for (int count = 1; count <= length; ++count) {
        const std::string next(count < length ? Utf8::Slice(fullText, count, 1) : "");
        // Skips the stop before a space, so the button never shows a blank letter; the space joins
        // the following look's text.
        if (next == " ") continue;
        miniGameSettings.push_back({.currentText = std::string(Utf8::Slice(fullText, 0, count)),
                                    .nextText = next,
                                    .maskingSettings = defaultSetting.maskingSettings});
    }
    currentSettingIndex = DEFAULT_LOOK;
}

}  // namespace Kelmor
