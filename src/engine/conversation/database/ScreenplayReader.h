#pragma once

#include <map>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/conversation/database/DialogueDatabase.h"

namespace Engine {

/// One line of a screenplay file that is neither blank nor a comment.
struct ScreenplayLine {
    /// What follows `keyword`, trimmed, if the line begins with it.
    std::optional<std::string_view> After(std::string_view keyword) const;
    [[noreturn]] void Fail(std::string_view message) const { throw ContentError(location, message); }
    /// Reads a piece of this line as YAML.
    Node ParseValue(std::string_view yaml) const;

    std::string text;  ///< Trimmed, with any translations that stood under it.
    int indent = 0;
    SourceLocation location;
};

/// Fills a database from screenplay files. Mistakes are logged as "file:line: message", and the rest is still read.
class ScreenplayReader {
public:
    static constexpr std::string_view EXTENSION = ".dlg";

    /// The script that each stage direction stands for.
    using Cues = std::map<std::string, std::string, std::less<>>;

    explicit ScreenplayReader(DialogueDatabase& database) : database(database) {}

    /// Declarations and titles count in all the files, whichever holds them.
    void Read(std::span<const std::string> files);

private:
    struct Body {
        Conversation* conversation;
        std::vector<ScreenplayLine> lines;
    };

    void Outline(const std::string& file);
    void Declare(const ScreenplayLine& line);
    void DeclareCues(const ScreenplayLine& line, std::string_view definition);
    Conversation& AddConversation(const ScreenplayLine& heading, std::string_view title);

    DialogueDatabase& database;
    Cues cues;
    std::vector<Body> bodies;
};

}  // namespace Engine
