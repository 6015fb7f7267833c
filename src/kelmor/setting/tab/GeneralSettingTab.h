/*
 * Declares the settings tab whose handlers write to the settings manager and whose OnShowTab reads
 * from it; it holds references to its controls and no setting values of its own.
 */
#pragma once

#include "kelmor/setting/tab/SettingTab.h"

namespace Engine {
class Button;
class Slider;
class Toggle;
}  // namespace Engine

namespace Kelmor {

/// The language, the date format, the pace of dialogue, and the hand that holds the lamp.
class GeneralSettingTab : public SettingTab {
public:
    static void Describe(Engine::Type<GeneralSettingTab>& type);

protected:
    void OnCreated() override;
    void OnDestroyed() override;
    void OnShowTab() override;

private:
    void SetLanguageDropdownOption() const;
    // Called on each language change between OnCreated and OnDestroyed. It touches only the
    // language dropdown.
    void UpdateDropdownOptions() const;
    // Left is a positive x scale, right a negative one.
    void SetUVIndicator(bool isLeft) const;

    // What the controls call.
    void SetLanguageValue(int index) const;
    void SetDateFormatValue(int index) const;
    void SetDialogueShowSpeedValue(float value) const;
    void SetDialogueAutoWaitValue(float value) const;
    void SetProceedDialogueValue(bool isOn) const;
    void ToggleRotateUV() const;

    Engine::Ref<Engine::Dropdown> languageDropdown;
    Engine::Ref<Engine::Dropdown> dateFormatDropdown;
    Engine::Ref<Engine::Slider> dialogueShowSpeedSlider;
    Engine::Ref<Engine::Text> dialogueShowSpeedText;
    Engine::Ref<Engine::Slider> dialogueAutoWaitSlider;
    Engine::Ref<Engine::Text> dialogueAutoWaitText;
    Engine::Ref<Engine::Toggle> autoProceedDialogueToggle;
    // Mirrored along x by SetUVIndicator, which keeps its size.
    Engine::Ref<Engine::Transform> uvPreviewRect;
    Engine::Ref<Engine::Button> uvRotateButton;
};

}  // namespace Kelmor
