/*
 * Gathers the translated texts of the .yaml files under terms into one map by key, and answers
 * lookups by key and language code. The constructor runs ReadFile for each file and ReadFile runs
 * Add for each term, both under a Log::Guard of their own. A content rule then holds the table
 * against the languages that Localization lists.
 */
#include "engine/localization/TermTable.h"

#include <fmt/format.h>

#include "engine/content/ContentCheck.h"
#include "engine/content/ContentFiles.h"
#include "engine/core/Log.h"
#include "engine/localization/Localization.h"

namespace Engine {
namespace {

// TextOf returns a reference, so a miss needs a string that outlives the call.
const std::string NO_TEXT;

void CheckTermsCoverLanguages() {
    const std::vector<Language*>& languages = Service<Localization>().Languages();
    for (const auto& [key, entry] : Service<TermTable>().Entries()) {
        // A copy, as extract takes texts out. With languages en and de and texts en and fr, de is
        // reported missing, and fr is left over as unknown.
        auto unclaimed = entry.texts;
        for (const Language* language : languages) {
            const auto text = unclaimed.extract(language->Code());
            if (text && !text.mapped().empty()) continue;
            Log::Error(
                ContentError(entry.location, fmt::format("'{}' is missing in {}", key, language->Name())).what());
        }
        for (const auto& [code, text] : unclaimed) {
            Log::Error(ContentError(entry.location, fmt::format("unknown language code '{}'", code)).what());
        }
    }
}

}  // namespace

ENGINE_CONTENT_RULE(CheckTermsCoverLanguages);

TermTable::TermTable() {
    for (const std::string& name : Files().List("terms", ".yaml")) Log::Guard(nullptr, [&] { ReadFile(name); });
}

const std::string& TermTable::TextOf(std::string_view key, std::string_view languageCode) const {
    const auto entry = entries.find(key);
    if (entry == entries.end()) return NO_TEXT;
    const auto text = entry->second.texts.find(languageCode);
    return text == entry->second.texts.end() ? NO_TEXT : text->second;
}

void TermTable::ReadFile(const std::string& name) {
    const Node file = Files().ReadYaml(name);
    for (const Node& term : file.Entries()) Log::Guard(nullptr, [&] { Add(term); });
}

void TermTable::Add(const Node& term) {
    const auto [place, isNew] = entries.try_emplace(term.key);
    Entry& entry = place->second;
    if (!isNew) {
        // The term held already wins quietly if its file has the lower rank, say 0 against 1. With
        // equal ranks the second is a duplicate.
        const bool isOverridden = Files().RankOf(*entry.location.file) < Files().RankOf(*term.location.file);
        if (isOverridden) return;
        term.Fail(fmt::format("'{}' is already defined at {}", term.key, entry.location.ToString()));
    }
    // Set before the texts: should one of them throw, the entry stays in the map, and later checks
    // read its location.
    entry.location = term.location;
    for (const Node& text : term.Entries()) entry.texts[text.key] = text.Text();
}

}  // namespace Engine
