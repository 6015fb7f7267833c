/*
 * Drives a music player whose state rests on three things: the last button pressed, the clip now
 * loaded and whether playback is paused. Button handlers record the press and fire the on or off
 * events, then hand over to PlayMusic or PauseMusic, which do the audio work. ShowPlaying is the
 * one place that changes isPaused, so the channel, the interference and the flag move together.
 * With auto-next on, a routine counts playing time and skips ahead when the clip has run out.
 */
#include "kelmor/radio/MusicPlayerWindow.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/Time.h"
#include "engine/reflect/Type.h"
#include "engine/ui/widgets/Button.h"
#include "orvex/audio/AudioSourcePlayer.h"
#include "orvex/channel/BoolEventChannelSO.h"
#include "orvex/utility/variable/BoolVariableSO.h"

namespace Kelmor {

ENGINE_REGISTER(MusicPlayerWindow);

void MusicPlayerWindow::Describe(Engine::Type<MusicPlayerWindow>& type) {
    using Self = MusicPlayerWindow;
    type.Base<BaseWindow>()
        .Field("isAutoNextMusic", &Self::isAutoNextMusic)
        .Field("fadeOutDuration", &Self::fadeOutDuration)
        .Required("audioSourcePlayer", &Self::audioSourcePlayer)
        .Required("isMusicPlayed", &Self::isMusicPlayed)
        .Required("playButton", &Self::playButton)
        .Required("stopButton", &Self::stopButton)
        .Required("nextButton", &Self::nextButton)
        .Required("prevButton", &Self::prevButton)
        .Field("hasNoise", &Self::hasNoise)
        .Field("isLowQuality", &Self::isLowQuality)
        .Field("filteredMusicChannel", &Self::filteredMusicChannel)
        .Field("cleanMusicChannel", &Self::cleanMusicChannel)
        .Required("interferenceGroup", &Self::interferenceGroup)
        .Field("musics", &Self::musics)
        .Required("musicActiveStateChannel", &Self::musicActiveStateChannel)
        .Field("onTurnOnMusic", &Self::onTurnOnMusic)
        .Field("onTurnOffMusic", &Self::onTurnOffMusic)
        .Field("currentMusicIndex", &Self::currentMusicIndex)
        .Action("PlayMusic", &Self::PlayMusic)
        .Action("PauseMusic", &Self::PauseMusic)
        .Action("StopMusic", &Self::StopMusic)
        .Action("ResetMusic", &Self::ResetMusic)
        .Rule(&Self::CheckSelection);
}

void MusicPlayerWindow::OnInitialize() {
    playButton->onClick.AddListener({this, &MusicPlayerWindow::OnPlayMusic});
    stopButton->onClick.AddListener({this, &MusicPlayerWindow::OnPauseMusic});
    nextButton->onClick.AddListener({this, &MusicPlayerWindow::OnNextMusic});
    prevButton->onClick.AddListener({this, &MusicPlayerWindow::OnPreviousMusic});
    // Either flag alone is enough for the filtered route, so noise gets it even when isLowQuality
    // is off.
    const auto& route = hasNoise || isLowQuality ? filteredMusicChannel : cleanMusicChannel;
    audioSourcePlayer->GetAudioSource().SetOutput(route.Get());
}

void MusicPlayerWindow::PlayMusic() {
    // A call from other code cannot start music before a button has been pressed, nor undo a press
    // of stop.
    if (lastButtonPressed == Control::None || lastButtonPressed == Control::Stop || musics.empty()) return;
    Engine::AudioClip& clip = *musics.at(currentMusicIndex);
    // After StopMusic the current clip is null, so this is false and the tune goes through
    // StartClip instead of Resume.
    const bool isSameClip = currentAudioClip == &clip;
    if (isSameClip && audioSourcePlayer->GetAudioPlayingState()) return;
    if (isSameClip && isPaused) {
        audioSourcePlayer->Resume();
    } else {
        StartClip(clip);
    }
    isMusicPlayed->SetValue(true);
    ShowPlaying(true);
}

void MusicPlayerWindow::PauseMusic() {
    // The radio begins paused, so pausing before the first play raises no event.
    if (isPaused) return;
    audioSourcePlayer->Pause();
    ShowPlaying(false);
}

void MusicPlayerWindow::StopMusic(bool fadeOut) {
    if (fadeOut) {
        audioSourcePlayer->StopFadeOut(fadeOutDuration);
    } else {
        audioSourcePlayer->Stop();
    }
    // Forgetting the clip is what makes the next play start from the beginning. lastButtonPressed
    // is kept, so PlayMusic can still restart the tune.
    currentAudioClip = nullptr;
    waitMusicFinish.Stop();
    ShowPlaying(false);
}

void MusicPlayerWindow::ResetMusic(bool fadeOut) {
    // Has to be tested before StopMusic, which sets isPaused and would hide that music was on.
    if (!isPaused) onTurnOffMusic.Invoke();
    StopMusic(fadeOut);
    lastButtonPressed = Control::None;
    currentMusicIndex = 0;
}

void MusicPlayerWindow::OnPlayMusic() {
    // Asked before PlayMusic clears the flag, so pressing play during playback does not fire the
    // event again.
    if (isPaused) onTurnOnMusic.Invoke();
    lastButtonPressed = Control::Play;
    PlayMusic();
}

void MusicPlayerWindow::OnPauseMusic() {
    if (!isPaused) onTurnOffMusic.Invoke();
    lastButtonPressed = Control::Stop;
    PauseMusic();
}

void MusicPlayerWindow::Skip(Control control, int step) {
    // Skipping works only during playback. Since PlayMusic refuses an empty list, this also keeps
    // a count of 0 away from the remainder below.
    if (isPaused) return;
    const int count = static_cast<int>(musics.size());
    lastButtonPressed = control;
    // Adding count keeps the sum from going negative: with 3 tunes, stepping back from 0 gives (0
    // + 3 - 1) % 3 = 2, and stepping on from 2 gives 6 % 3 = 0.
    currentMusicIndex = (currentMusicIndex + count + step) % count;
    PlayMusic();
}

void MusicPlayerWindow::StartClip(Engine::AudioClip& clip) {
    currentAudioClip = &clip;
    // StopMusic may have left a fade-out running, which must not carry over into the new clip.
    audioSourcePlayer->CancelFade();
    audioSourcePlayer->SetAudioClip(&clip);
    audioSourcePlayer->Play();
    if (!isAutoNextMusic) return;
    // A routine left from the previous clip would otherwise skip this one at the old clip's end.
    waitMusicFinish.Stop();
    waitMusicFinish = StartRoutine(WaitMusicFinish());
}

void MusicPlayerWindow::ShowPlaying(bool isPlaying) {
    musicActiveStateChannel->RaiseEvent(isPlaying);
    interferenceGroup->SetActive(isPlaying && hasNoise);
    isPaused = !isPlaying;
}

Engine::Routine MusicPlayerWindow::WaitMusicFinish() {
    const float length = audioSourcePlayer->GetAudioClipDuration();
    for (double elapsed = 0; elapsed < length;) {
        // Paused frames do not count, so the wait stretches by the length of the pause. Unscaled
        // time keeps it in step when game time is slowed or halted.
        if (!isPaused) elapsed += Engine::Time::UnscaledDelta();
        co_await Engine::Wait::NextFrame();
    }
    currentAudioClip = nullptr;  // It has run out, so even the same tune must start afresh.
    OnNextMusic();
}

void MusicPlayerWindow::CheckSelection(Engine::Findings& findings) const {
    // With no tunes, any index is accepted, as nothing will be looked up. std::ssize is signed,
    // which keeps the comparison with an int sound.
    if (!musics.empty() && (currentMusicIndex < 0 || currentMusicIndex >= std::ssize(musics))) {
        findings.Error("there is no tune at that place in 'musics'", "currentMusicIndex");
    }
}

}  // namespace Kelmor
