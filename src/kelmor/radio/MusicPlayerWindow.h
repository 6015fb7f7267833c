#pragma once

#include <vector>

#include "engine/reflect/WiredEvent.h"
#include "kelmor/ui/window/BaseWindow.h"

namespace Engine {
class AudioClip;
class MixerGroup;
}  // namespace Engine

namespace Orvex {
class AudioSourcePlayer;
class BoolEventChannelSO;
class BoolVariableSO;
}  // namespace Orvex

namespace Kelmor {

/// The booth's radio. It plays on while its window is shut and while the game is paused.
class MusicPlayerWindow : public BaseWindow {
public:
    static void Describe(Engine::Type<MusicPlayerWindow>& type);

    /// Plays or resumes the selected tune, unless the player has not switched the radio on or has switched it off.
    void PlayMusic();
    void PauseMusic();
    /// The tune will start from its beginning next time.
    void StopMusic(bool fadeOut);
    /// Stops it, and leaves it as if it had never been touched.
    void ResetMusic(bool fadeOut);

protected:
    void OnInitialize() override;

private:
    enum class Control { None, Play, Stop, Next, Previous };

    void OnPlayMusic();
    void OnPauseMusic();
    void OnNextMusic() { Skip(Control::Next, 1); }
    void OnPreviousMusic() { Skip(Control::Previous, -1); }

    void Skip(Control control, int step);
    void StartClip(Engine::AudioClip& clip);
    void ShowPlaying(bool isPlaying);
    Engine::Routine WaitMusicFinish();
    void CheckSelection(Engine::Findings& findings) const;

    bool isAutoNextMusic = false;
    float fadeOutDuration = 0.5f;  // Seconds.
    Engine::Ref<Orvex::AudioSourcePlayer> audioSourcePlayer;
    /// Set whenever music starts, and never cleared here.
    Engine::Ref<Orvex::BoolVariableSO> isMusicPlayed;
    Engine::Ref<Engine::Button> playButton, stopButton, nextButton, prevButton;
    /// Shows the interference while playing, and implies `isLowQuality`.
    bool hasNoise = true;
    bool isLowQuality = true;
    Engine::Ref<Engine::MixerGroup> filteredMusicChannel, cleanMusicChannel;
    Engine::Ref<Engine::Object> interferenceGroup;
    std::vector<Engine::Ref<Engine::AudioClip>> musics;
    Engine::Ref<Orvex::BoolEventChannelSO> musicActiveStateChannel;
    Engine::WiredEvent onTurnOnMusic, onTurnOffMusic;
    int currentMusicIndex = 0;

    Engine::Ref<Engine::AudioClip> currentAudioClip;  // None when there is nothing to resume.
    Engine::RoutineHandle waitMusicFinish;
    bool isPaused = true;
    Control lastButtonPressed = Control::None;
};

}  // namespace Kelmor
