#pragma once

#include <map>
#include <string>
#include <string_view>

#include "engine/content/Node.h"

namespace Engine {

/// The service that holds every file under terms/. Mistakes in them are logged as "file:line: message".
class TermTable {
public:
    struct Entry {
        std::map<std::string, std::string, std::less<>> texts;  ///< By language code.
        SourceLocation location;
    };

    TermTable();

    bool Has(std::string_view key) const { return entries.contains(key); }
    /// Empty when the term or its text in that language is missing.
    const std::string& TextOf(std::string_view key, std::string_view languageCode) const;
    const std::map<std::string, Entry, std::less<>>& Entries() const { return entries; }

private:
    void ReadFile(const std::string& name);
    void Add(const Node& term);

    std::map<std::string, Entry, std::less<>> entries;
};

}  // namespace Engine
