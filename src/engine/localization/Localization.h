#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Application.h"
#include "engine/localization/Language.h"

namespace Engine {

/// The service that knows the current language and translates terms into it. Texts come back in reading order, also in
/// right-to-left scripts: `Text` turns them round.
class Localization {
public:
    /// Starts in the first language. Throws when the content has none.
    Localization();

    /// In the order of the content.
    const std::vector<Language*>& Languages() const { return languages; }
    /// By name, or none.
    const Language* FindLanguage(std::string_view name) const;

    const Language& CurrentLanguage() const { return *current; }
    const Culture& CurrentCulture() const { return current->GetCulture(); }
    /// Raises `onLanguageChanged` unless it is the current one already.
    void SetLanguage(const Language& language);

    /// Empty when the term is unknown or has no text in the current language.
    const std::string& Translate(std::string_view key) const;

    Event<> onLanguageChanged;

private:
    std::vector<Language*> languages;
    const Language* current;
};

}  // namespace Engine
