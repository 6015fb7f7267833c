#pragma once

#include <string>
#include <vector>

#include "engine/reflect/WiredEvent.h"
#include "engine/scene/Component.h"
#include "engine/tween/Ease.h"
#include "orvex/utility/value/Pair.h"
#include "orvex/utility/value/Timer.h"

namespace Engine {
class AudioClip;
class Button;
class CanvasGroup;
class Text;
}  // namespace Engine

namespace Orvex {
class SFXPlayerEventChannelSO;
}

namespace Kelmor {

/// A toy on the title screen: each click on the logo shows its next look, and left alone it goes back to its own.
class MainMenuLogo : public Engine::Component {
public:
    /// One look.
    struct Settings {
        static void Describe(Engine::Type<Settings>& type);

        void Apply() const;
        void TweenMask(float duration) const;
        void SetMask() const;

        std::string currentText;  // What the look spells, for whoever authors it.
        std::string nextText;     // Shown on the logo's button.
        bool useTweenToMasking = false;
        float tweenDuration = 0.5f;  // seconds
        Engine::Ease ease = Engine::DEFAULT_EASE;
        /// Rectangles, and the width to give each.
        std::vector<Orvex::Pair<Engine::Ref<Engine::Transform>, float>> maskingSettings;
        Engine::Ref<Engine::AudioClip> overrideAudioClip;
        Engine::WiredEvent onClickEvent;
    };

    static void Describe(Engine::Type<MainMenuLogo>& type);

    void MoveToNextSetting();
    /// Goes back to the default look.
    void FadeInLogo(float duration);

    /// For authoring: appends a look for each start of the text that no space follows.
    void GenerateSettings(std::string_view fullText);
    const std::vector<Settings>& MiniGameSettings() const { return miniGameSettings; }

protected:
    void OnStarted() override;
    void OnUpdate() override;

private:
    static constexpr int DEFAULT_LOOK = -1;

    void ApplySettings(const Settings& settings, bool playAudio);
    void RestartIdleTimer();
    void InvokeEventIdleTimer();

    Engine::Ref<Engine::Button> button;
    Engine::Ref<Engine::Text> buttonText;
    float idleTime = 10;        // seconds
    float fadeDuration = 0.5f;  // seconds
    Engine::Ref<Engine::CanvasGroup> canvasGroup;
    Engine::Ref<Engine::AudioClip> defaultAudioClip;
    Engine::Ref<Orvex::SFXPlayerEventChannelSO> sfxChannel;
    Settings defaultSetting;
    std::vector<Settings> miniGameSettings;
    Engine::WiredEvent onBackToFirstSetting;

    int currentSettingIndex = DEFAULT_LOOK;
    Orvex::Timer idleTimer;
};

}  // namespace Kelmor
