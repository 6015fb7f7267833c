/*
 * Connects the language, date, dialogue and lamp-hand controls to the settings manager. Each
 * handler passes a player's change straight on, and OnShowTab goes the other way, reading the
 * manager's values into the controls with silent setters so that no handler answers. Dropdown
 * positions are indexes into the manager's lists, so options and lists must keep the same order.
 * The tab also listens for language changes and then corrects its language dropdown.
 */
#include "kelmor/setting/tab/GeneralSettingTab.h"

#include <cmath>

#include "engine/core/Application.h"
#include "engine/localization/Localization.h"
#include "engine/reflect/Type.h"
#include "engine/scene/Transform.h"
#include "engine/text/Text.h"
#include "engine/text/Utf8.h"
#include "engine/ui/widgets/Button.h"
#include "engine/ui/widgets/Slider.h"
#include "engine/ui/widgets/Toggle.h"
#include "kelmor/setting/GameSettingManager.h"
#include "kelmor/ui/window/LanguageSelectWindow.h"
#include "orvex/utility/TextUtils.h"

namespace Kelmor {
namespace {

using namespace Engine;

void SetUpScale(Slider& slider, const Orvex::IntRange& range, int value) {
    slider.SetRange(range.lower, range.upper);
    slider.SetValue(value);
    slider.SetWholeNumbers(true);
}

// Turns "dd-MM-yyyy" into "DD MM YYYY" for display. What is passed to the manager is the list
// entry itself, not this name.
std::string GetDateFormatName(const std::string& format) {
    return Utf8::ToUpper(Orvex::TextUtils::Replace(format, "-", " "));
}

}  // namespace

ENGINE_REGISTER(GeneralSettingTab);

void GeneralSettingTab::Describe(Type<GeneralSettingTab>& type) {
    using Self = GeneralSettingTab;
    type.Base<SettingTab>()
        .Required("languageDropdown", &Self::languageDropdown)
        .Required("dateFormatDropdown", &Self::dateFormatDropdown)
        .Required("dialogueShowSpeedSlider", &Self::dialogueShowSpeedSlider)
        .Required("dialogueShowSpeedText", &Self::dialogueShowSpeedText)
        .Required("dialogueAutoWaitSlider", &Self::dialogueAutoWaitSlider)
        .Required("dialogueAutoWaitText", &Self::dialogueAutoWaitText)
        .Required("autoProceedDialogueToggle", &Self::autoProceedDialogueToggle)
        .Required("uvPreviewRect", &Self::uvPreviewRect)
        .Required("uvRotateButton", &Self::uvRotateButton);
}

void GeneralSettingTab::OnCreated() {
    using Self = GeneralSettingTab;
    const GameSettingManager& settings = Settings();
    // Both scales are set before the listeners are added, so the SetValue inside SetUpScale does
    // not reach the handlers and write to the manager.
    SetUpScale(*dialogueShowSpeedSlider, settings.dialogTypingSpeedRange, settings.DialogRangeValue());
    SetUpScale(*dialogueAutoWaitSlider, settings.dialogAutoContinueRange, settings.DialogAutoContinueRangeValue());

    languageDropdown->onValueChanged.AddListener({this, &Self::SetLanguageValue});
    dialogueShowSpeedSlider->onValueChanged.AddListener({this, &Self::SetDialogueShowSpeedValue});
    autoProceedDialogueToggle->onValueChanged.AddListener({this, &Self::SetProceedDialogueValue});
    dateFormatDropdown->onValueChanged.AddListener({this, &Self::SetDateFormatValue});
    dialogueAutoWaitSlider->onValueChanged.AddListener({this, &Self::SetDialogueAutoWaitValue});
    uvRotateButton->onClick.AddListener({this, &Self::ToggleRotateUV});

    SetLanguageDropdownOption();
    Service<Localization>().onLanguageChanged.Add({this, &Self::UpdateDropdownOptions});
}

void GeneralSettingTab::OnDestroyed() {
    // The event belongs to the localization service, not to this tab, so the handler is taken out
    // here, with the same object and method that OnCreated added.
    Service<Localization>().onLanguageChanged.Remove({this, &GeneralSettingTab::UpdateDropdownOptions});
}

void GeneralSettingTab::OnShowTab() {
    const GameSettingManager& settings = Settings();
    languageDropdown->SetValueSilently(OptionOf(settings.languageList, GameSettingManager::CurrentLanguage()));
    autoProceedDialogueToggle->SetOnSilently(GameSettingManager::AutoProceedDialogue());
    dateFormatDropdown->SetValueSilently(OptionOf(settings.dateFormatList, GameSettingManager::CurrentDateFormat()));
    dialogueShowSpeedSlider->SetValueSilently(settings.DialogRangeValue());
    ShowWholeNumber(*dialogueShowSpeedText, settings.DialogRangeValue());
    dialogueAutoWaitSlider->SetValueSilently(settings.DialogAutoContinueRangeValue());
    ShowWholeNumber(*dialogueAutoWaitText, settings.DialogAutoContinueRangeValue());
    SetUVIndicator(GameSettingManager::IsUvDirectionLeft());
}

// Fills the date formats as well as the languages. It runs from OnCreated and not on a language
// change, so the manager's lists have to be complete by then.
void GeneralSettingTab::SetLanguageDropdownOption() const {
    SetDropdownOption(*languageDropdown, Settings().languageList, LanguageSelectWindow::GetLanguageName);
    SetDropdownOption(*dateFormatDropdown, Settings().dateFormatList, GetDateFormatName);
}

void GeneralSettingTab::UpdateDropdownOptions() const {
    const std::string& language = GameSettingManager::CurrentLanguage();
    languageDropdown->SetValueSilently(OptionOf(Settings().languageList, language));
    // Set after the selection, so the caption names the current language even when languageList
    // does not contain it.
    languageDropdown->SetCaption(LanguageSelectWindow::GetLanguageName(language));
}

// The preview is mirrored by the sign of its x scale. Taking the absolute value first keeps the
// result the same on repeated calls: from an x of -1.5, left gives 1.5 and right gives -1.5,
// however often it is called.
void GeneralSettingTab::SetUVIndicator(bool isLeft) const {
    const Vec2 scale = uvPreviewRect->LocalScale();
    uvPreviewRect->SetLocalScale({isLeft ? std::abs(scale.x) : -std::abs(scale.x), scale.y});
}

// An index outside the list makes at throw std::out_of_range. A negative one such as -1 counts as
// outside too, because it converts to a huge unsigned number.
void GeneralSettingTab::SetLanguageValue(int index) const {
    Settings().SetLanguage(Settings().languageList.at(index));
}

void GeneralSettingTab::SetDateFormatValue(int index) const {
    GameSettingManager::SetCurrentDateFormat(Settings().dateFormatList.at(index));
}

void GeneralSettingTab::SetDialogueShowSpeedValue(float value) const {
    // The slider is set to whole numbers, so the truncation only changes the type: 7.0 becomes 7.
    Settings().SetDialogRangeValue(TruncateToInt(value));
    ShowWholeNumber(*dialogueShowSpeedText, value);
}

void GeneralSettingTab::SetDialogueAutoWaitValue(float value) const {
    Settings().SetDialogAutoContinueRangeValue(TruncateToInt(value));
    ShowWholeNumber(*dialogueAutoWaitText, value);
}

void GeneralSettingTab::SetProceedDialogueValue(bool isOn) const {
    GameSettingManager::SetAutoProceedDialogue(isOn);
}

void GeneralSettingTab::ToggleRotateUV() const {
    GameSettingManager::SetUvDirectionLeft(!GameSettingManager::IsUvDirectionLeft());
    // Drawn from the value read back, so the preview shows what the manager holds.
    SetUVIndicator(GameSettingManager::IsUvDirectionLeft());
}

}  // namespace Kelmor
