#pragma once

#include <string>

#include "kelmor/ui/window/BaseWindow.h"

namespace Engine {
class Dropdown;
}  // namespace Engine

namespace Kelmor {

/// Offers the languages in a dropdown. A choice takes effect at once, and is stored when the window closes.
class LanguageSelectWindow : public BaseWindow {
public:
    static void Describe(Engine::Type<LanguageSelectWindow>& type);

    /// As the player reads it.
    static const std::string& GetLanguageName(const std::string& language);

    /// By its place in the dropdown.
    void SetLanguageValue(int value) const;

protected:
    void OnOpenWindow() override;
    void OnCloseWindow() override;

private:
    void SelectCurrentLanguage() const;
    void UpdateDropdownOptions() const;

    Engine::Ref<Engine::Dropdown> languageDropdown;
};

}  // namespace Kelmor
