#pragma once

#include <array>
#include <string_view>

#include "kelmor/setting/tab/SettingTab.h"

namespace Engine {
class AudioMixer;
class Slider;
}  // namespace Engine

namespace Kelmor {

/// The four volumes. A slider runs from 0 to 10 in proportion to the amplitude, where the mixer counts in decibels.
class AudioSettingTab : public SettingTab {
public:
    static void Describe(Engine::Type<AudioSettingTab>& type);

    float GetVolume(std::string_view mixerKey) const;
    void SetVolume(std::string_view mixerKey, float value) const;

protected:
    void OnCreated() override;
    void OnShowTab() override;

private:
    struct VolumeControl {
        std::string_view mixerKey;
        Engine::Ref<Engine::Slider> slider;
        Engine::Ref<Engine::Text> text;
    };

    std::array<VolumeControl, 4> Controls() const;
    void OnSliderMoved(const VolumeControl& control, float value) const;

    Engine::Ref<Engine::AudioMixer> mixer;
    Engine::Ref<Engine::Slider> masterVolumeSlider, musicVolumeSlider, sfxVolumeSlider, voiceVolumeSlider;
    Engine::Ref<Engine::Text> masterVolumeText, musicVolumeText, sfxVolumeText, voiceVolumeText;
};

}  // namespace Kelmor
