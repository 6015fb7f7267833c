/*
 * Turns slider positions into mixer decibels and back. Controls ties each mixer key to its slider
 * and text, and both setup and refresh loop over it. A slider move updates the text and the mixer
 * through OnSliderMoved, while showing the tab reads the mixer and sets the sliders silently, so a
 * refresh does not set off OnSliderMoved. The levels live in the mixer, and the tab keeps no copy
 * of them.
 */
#include "kelmor/setting/tab/AudioSettingTab.h"

#include <cmath>

#include "engine/audio/AudioMixer.h"
#include "engine/reflect/Type.h"
#include "engine/text/Text.h"
#include "engine/ui/widgets/Slider.h"
#include "kelmor/setting/GameSettingManager.h"

namespace Kelmor {
namespace {

constexpr float FULL_SCALE = 10;
constexpr float QUIETEST_AMPLITUDE = 0.0001f;  // -80 dB

}  // namespace

ENGINE_REGISTER(AudioSettingTab);

void AudioSettingTab::Describe(Engine::Type<AudioSettingTab>& type) {
    using Self = AudioSettingTab;
    type.Base<SettingTab>()
        .Required("mixer", &Self::mixer)
        .Required("masterVolumeSlider", &Self::masterVolumeSlider)
        .Required("masterVolumeText", &Self::masterVolumeText)
        .Required("musicVolumeSlider", &Self::musicVolumeSlider)
        .Required("musicVolumeText", &Self::musicVolumeText)
        .Required("sfxVolumeSlider", &Self::sfxVolumeSlider)
        .Required("sfxVolumeText", &Self::sfxVolumeText)
        .Required("voiceVolumeSlider", &Self::voiceVolumeSlider)
        .Required("voiceVolumeText", &Self::voiceVolumeText);
}

// Inverts the decibel formula: 0 dB gives 10, -20 dB gives 1, and +20 dB gives 100, which is past
// the slider's top.
float AudioSettingTab::GetVolume(std::string_view mixerKey) const {
    return FULL_SCALE * std::pow(10.0f, mixer->GetParameter(mixerKey) / 20);
}

void AudioSettingTab::SetVolume(std::string_view mixerKey, float value) const {
    // The floor keeps log10 away from zero. A value of 0 becomes 0.0001, or -80 dB, and 5 becomes
    // 0.50005, about -6 dB, which GetVolume reads back as 5.0005. Values outside 0 to 10 are
    // clamped.
    const float amplitude = Engine::Lerp(QUIETEST_AMPLITUDE, 1, Engine::Clamp01(value / FULL_SCALE));
    mixer->SetParameter(mixerKey, 20 * std::log10(amplitude));
}

void AudioSettingTab::OnCreated() {
    for (const VolumeControl& control : Controls()) {
        // The lambda holds its own copy of control, as the array from Controls is a temporary that
        // is gone after the loop.
        control.slider->onValueChanged.AddListener({this, [=, this](float value) { OnSliderMoved(control, value); }});
    }
    OnShowTab();
}

// Only a level above the slider's top is written back. The way there and back adds a little each time, and would
// bring back a sound that the player has silenced.
void AudioSettingTab::OnShowTab() {
    for (const VolumeControl& control : Controls()) {
        const float volume = GetVolume(control.mixerKey);
        if (volume > FULL_SCALE) SetVolume(control.mixerKey, FULL_SCALE);
        control.slider->SetValueSilently(volume);
        ShowWholeNumber(*control.text, control.slider->Value());
    }
}

std::array<AudioSettingTab::VolumeControl, 4> AudioSettingTab::Controls() const {
    return {{{GameSettingManager::MIXER_MASTER_VOLUME, masterVolumeSlider, masterVolumeText},
             {GameSettingManager::MIXER_MUSIC_VOLUME, musicVolumeSlider, musicVolumeText},
             {GameSettingManager::MIXER_SFX_VOLUME, sfxVolumeSlider, sfxVolumeText},
             {GameSettingManager::MIXER_VOICE_VOLUME, voiceVolumeSlider, voiceVolumeText}}};
}

void AudioSettingTab::OnSliderMoved(const VolumeControl& control, float value) const {
    ShowWholeNumber(*control.text, value);
    SetVolume(control.mixerKey, value);
}

}  // namespace Kelmor
