/*
 * Keeps the asset library's languages and a pointer to the current one, whose code picks the text
 * in the TermTable.
 */
#include "engine/localization/Localization.h"

#include "engine/content/AssetLibrary.h"
#include "engine/localization/TermTable.h"

namespace Engine {

Localization::Localization() : languages(Assets().All<Language>()), current(&Assets().Global<Language>()) {}

const Language* Localization::FindLanguage(std::string_view name) const {
    const auto found = std::ranges::find(languages, name, &Language::Name);
    return found == languages.end() ? nullptr : *found;
}

void Localization::SetLanguage(const Language& language) {
    // The exchange comes first, so handlers of the event already see the new language.
    if (std::exchange(current, &language) != &language) onLanguageChanged.Raise();
}

const std::string& Localization::Translate(std::string_view key) const {
    return Service<TermTable>().TextOf(key, current->Code());
}

}  // namespace Engine
