/*
 * Fills a dropdown with the game's languages and keeps its selection in step with the current one.
 * A choice goes to the settings manager; a language change comes back through onLanguageChanged
 * and renews selection and caption. Both listeners live from opening to closing. A position in the
 * dropdown is a position in languageList, so the two must keep the same order.
 */
#include "kelmor/ui/window/LanguageSelectWindow.h"

#include <algorithm>
#include <utility>
#include <vector>

#include "engine/core/Application.h"
#include "engine/localization/Localization.h"
#include "engine/reflect/Type.h"
#include "engine/ui/widgets/Dropdown.h"
#include "kelmor/setting/GameSettingManager.h"

namespace Kelmor {
namespace {

const std::vector<std::string>& LanguageList() {
    return GameSettingManager::Instance()->languageList;
}

}  // namespace

ENGINE_REGISTER(LanguageSelectWindow);

void LanguageSelectWindow::Describe(Engine::Type<LanguageSelectWindow>& type) {
    type.Base<BaseWindow>().Required("languageDropdown", &LanguageSelectWindow::languageDropdown);
}

const std::string& LanguageSelectWindow::GetLanguageName(const std::string& language) {
    return Engine::Service<Engine::Localization>().Translate("Settings/" + language);
}

void LanguageSelectWindow::SetLanguageValue(int value) const {
    GameSettingManager::Instance()->SetLanguage(LanguageList().at(value));
}

void LanguageSelectWindow::OnOpenWindow() {
    std::vector<std::string> names;
    for (const std::string& language : LanguageList()) names.push_back(GetLanguageName(language));
    languageDropdown->SetOptions(std::move(names));
    // Attached after the options are filled, so that filling them cannot be taken for a choice.
    languageDropdown->onValueChanged.AddListener({this, &LanguageSelectWindow::SetLanguageValue});
    Engine::Service<Engine::Localization>().onLanguageChanged.Add({this, &LanguageSelectWindow::UpdateDropdownOptions});
    SelectCurrentLanguage();
}

void LanguageSelectWindow::OnCloseWindow() {
    Engine::Service<Engine::Localization>().onLanguageChanged.Remove(
        {this, &LanguageSelectWindow::UpdateDropdownOptions});
    languageDropdown->onValueChanged.RemoveListener({this, &LanguageSelectWindow::SetLanguageValue});
    GameSettingManager::Instance()->SaveGeneralSettings();
}

void LanguageSelectWindow::SelectCurrentLanguage() const {
    const std::vector<std::string>& languages = LanguageList();
    const auto current = std::ranges::find(languages, GameSettingManager::CurrentLanguage());
    // For the list A, B, C and the current language B this gives position 1; a language that is
    // not listed gives NO_OPTION. Silent, so that showing the selection does not set the language
    // again.
    languageDropdown->SetValueSilently(current == languages.end() ? Engine::Dropdown::NO_OPTION
                                                                  : static_cast<int>(current - languages.begin()));
}

void LanguageSelectWindow::UpdateDropdownOptions() const {
    SelectCurrentLanguage();
    // The option names date from the opening, so the caption is translated anew, after the
    // selection, for the language now in force.
    languageDropdown->SetCaption(GetLanguageName(GameSettingManager::CurrentLanguage()));
}

}  // namespace Kelmor
