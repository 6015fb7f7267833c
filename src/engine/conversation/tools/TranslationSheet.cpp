/*
 * Carries lines from a database to a translator and back through `rows`, which is keyed by term.
 * `Export` and `ToYaml` are the way out, `Read` and `Import` the way back. A row holds the
 * screenplay's text first and the translations after it, while an entry keeps the two apart, so
 * they are joined on export and split on import.
 */
#include "engine/conversation/tools/TranslationSheet.h"

#include <fmt/format.h>

#include <iomanip>
#include <sstream>

#include "engine/conversation/DialogueTranslator.h"
#include "engine/conversation/database/DialogueDatabase.h"
#include "engine/localization/Localization.h"

namespace Engine {
namespace {

const std::vector<Language*>& Languages() {
    return Service<Localization>().Languages();
}

// `Database` is deduced as const or not, so `Export` and `Import` walk the same lines.
template <class Database, class Visit>
void ForEachLine(Database& database, Visit visit) {
    for (auto& conversation : database.conversations) {
        for (auto& entry : conversation.entries) {
            if (!entry.text.empty()) visit(entry);
        }
    }
}

}  // namespace

void TranslationSheet::Export(const DialogueDatabase& database, const DialogueTerms& terms) {
    ForEachLine(database, [&](const ConversationEntry& entry) {
        std::vector<std::string>& texts = rows[terms.KeyOf(entry)] = entry.translations;
        texts.insert(texts.begin(), entry.text);
        // With three languages and one translation, the row becomes text, translation and an empty
        // string, which `ListMissing` then reports.
        texts.resize(Languages().size());
    });
}

void TranslationSheet::Import(DialogueDatabase& database, const DialogueTerms& terms) const {
    ForEachLine(database, [&](ConversationEntry& entry) {
        const auto row = rows.find(terms.KeyOf(entry));
        if (row == rows.end()) return;
        // Keys count entries, so an edit to the screenplay moves them to other lines.
        if (row->second.front() != entry.text) {
            // Only this line is left as it was; the walk goes on with the next.
            return Log::Warning(ContentError(entry.location, "the line has changed since it was exported").what());
        }
        // Replaces the whole list, so a text that is empty in the sheet empties the entry's
        // translation too.
        entry.translations.assign(row->second.begin() + 1, row->second.end());
    });
}

void TranslationSheet::Read(const Node& file) {
    for (const Node& term : file.Entries()) {
        std::vector<std::string>& texts = rows[term.key] = {};
        for (const Language* language : Languages()) {
            const Node* text = term.Find(language->Code());
            // A language that the term omits still takes its place, since texts are matched to
            // languages by position.
            texts.push_back(text ? text->Text() : "");
        }
    }
}

std::string TranslationSheet::ToYaml() const {
    std::ostringstream yaml;
    for (const auto& [key, texts] : rows) {
        yaml << std::quoted(key) << ":\n";
        for (size_t i = 0; i < texts.size(); ++i) {
            yaml << "  " << Languages()[i]->Code() << ": " << std::quoted(texts[i]) << "\n";
        }
    }
    return yaml.str();
}

std::string TranslationSheet::ListMissing(const DialogueDatabase& database, const DialogueTerms& terms) {
    TranslationSheet sheet;
    sheet.Export(database, terms);
    std::string list;
    for (const auto& [key, texts] : sheet.rows) {
        for (size_t i = 0; i < texts.size(); ++i) {
            // The first text is never empty, as `ForEachLine` passes over entries without one, so
            // the first language is not listed.
            if (texts[i].empty()) list += fmt::format("{}: {}\n", key, Languages()[i]->Name());
        }
    }
    return list;
}

}  // namespace Engine
