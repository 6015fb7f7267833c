#pragma once

#include <map>
#include <string>
#include <vector>

namespace Engine {

class DialogueDatabase;
struct DialogueTerms;
struct Node;

/// The lines of conversations as terms, for a translator. Its text is that of a term file.
class TranslationSheet {
public:
    /// Adds every line, or replaces it.
    void Export(const DialogueDatabase& database, const DialogueTerms& terms);
    /// Gives the lines the sheet's translations. The first language is the screenplay's own, and stays.
    void Import(DialogueDatabase& database, const DialogueTerms& terms) const;
    void Clear() { rows.clear(); }

    void Read(const Node& file);
    std::string ToYaml() const;

    /// "key: Language", one to a line, for each translation that the database lacks.
    static std::string ListMissing(const DialogueDatabase& database, const DialogueTerms& terms);

private:
    std::map<std::string, std::vector<std::string>> rows;  // Each has a text for every language, in their order.
};

}  // namespace Engine
