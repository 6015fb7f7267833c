/*
 * Turns screenplay files into a database in two passes. The first splits each file into lines,
 * carries out the declarations above its first heading and opens a conversation for each heading,
 * keeping the lines below as its body. The second hands each body to a ConversationBuilder. Since
 * it starts when the files are all outlined, a body can use actors, cues and conversations from a
 * later file.
 */
#include "engine/conversation/database/ScreenplayReader.h"

#include <fmt/format.h>

#include <cstdint>
#include <sstream>

#include "engine/content/ContentFiles.h"
#include "engine/conversation/database/ConversationBuilder.h"
#include "engine/localization/NumberText.h"
#include "engine/reflect/Type.h"
#include "engine/text/Utf8.h"

namespace Engine {
namespace {

std::vector<ScreenplayLine> ReadLines(const std::string& file) {
    std::vector<ScreenplayLine> lines;
    std::istringstream stream(Files().Read(file));
    SourceLocation location(file, 0);
    for (std::string raw; std::getline(stream, raw);) {
        ++location.line;
        const std::string_view text = Utf8::Trim(raw);
        if (text.empty() || text.starts_with('#')) continue;
        if (text.starts_with('|') && !lines.empty()) {
            // A line that starts with '|' carries on the one before, so translations can stand
            // below their text: "X: a" and "| b" become "X: a| b".
            lines.back().text += text;
        } else {
            // The indent is the number of bytes in front, so a tab counts as one.
            lines.push_back({std::string(text), static_cast<int>(text.data() - raw.data()), location});
        }
    }
    return lines;
}

/// An id that follows from the title alone, so that every database with this conversation agrees on it.
int IdOf(std::string_view title) {
    std::uint32_t hash = 2166136261u;
    // This is FNV-1a, whose product wraps at 32 bits.
    for (const unsigned char byte : title) hash = (hash ^ byte) * 16777619u;
    // The result lies from 1 to 1'000'000'000, so it fits an int and cannot be NO_DIALOGUE_ID.
    return static_cast<int>(hash % 1'000'000'000) + 1;
}

DialogueField ReadField(const Node& node) {
    DialogueField field{node.key};
    // A list names the kind before the value; otherwise an unquoted 3 becomes a Number and true a
    // Boolean, while a quoted "3" stays Text.
    if (node.IsList()) {
        Reader().ReadItems(node, field.kind, field.value);
        return field;
    }
    field.value = node.Text();
    if (node.quoted) return field;
    if (field.value == "true" || field.value == "false") field.kind = DialogueField::Kind::Boolean;
    if (NumberText::ParseDouble(field.value)) field.kind = DialogueField::Kind::Number;
    return field;
}

/// "Name" or "Name {field: value, ...}".
void DeclareRecord(DialogueDatabase::Records& records, const ScreenplayLine& line, std::string_view definition) {
    // Without a brace this is the length, as substr would throw for npos; the fields are then
    // parsed from an empty text.
    const size_t brace = std::min(definition.find('{'), definition.size());
    DialogueRecord record{DialogueDatabase::NextFreeId(records), std::string(Utf8::Trim(definition.substr(0, brace)))};
    if (std::ranges::count(records, record.name, &DialogueRecord::name) > 0) {
        line.Fail(fmt::format("'{}' is already declared", record.name));
    }
    const Node fields = line.ParseValue(definition.substr(brace));
    for (const Node& field : fields.Entries()) {
        if (field.key == "player") {
            record.isPlayer = field.Bool();
        } else {
            record.fields.push_back(ReadField(field));
        }
    }
    records.push_back(std::move(record));
}

/// "name = value".
DialogueField ReadAssignment(const ScreenplayLine& line, std::string_view text) {
    // The first '=' parts them, so "a = b = 1" gives the value "b = 1".
    const size_t equals = text.find('=');
    if (equals == std::string_view::npos) line.Fail("expected 'name = value'");
    return {std::string(Utf8::Trim(text.substr(0, equals))), std::string(Utf8::Trim(text.substr(equals + 1)))};
}

}  // namespace

std::optional<std::string_view> ScreenplayLine::After(std::string_view keyword) const {
    if (!text.starts_with(keyword)) return std::nullopt;
    return Utf8::Trim(std::string_view(text).substr(keyword.size()));
}

Node ScreenplayLine::ParseValue(std::string_view yaml) const {
    // The blank lines in front make its mistakes show at this line's number.
    return ParseYaml(std::string(location.line - 1, '\n').append(yaml), *location.file);
}

void ScreenplayReader::Read(std::span<const std::string> files) {
    for (const std::string& file : files) Log::Guard(nullptr, [&] { Outline(file); });
    // The builders keep pointers to these lines while they work, so `bodies` must not change from
    // here on.
    for (const Body& body : bodies) ConversationBuilder(database, cues, *body.conversation).Build(body.lines);
}

void ScreenplayReader::Outline(const std::string& file) {
    // Starts afresh for each file, so each may begin with declarations; below its first heading no
    // line is read as one.
    bool isInConversation = false;
    for (const ScreenplayLine& line : ReadLines(file)) {
        if (const auto title = line.After("==")) {
            bodies.push_back({&AddConversation(line, *title)});
            isInConversation = true;
        } else if (isInConversation) {
            bodies.back().lines.push_back(line);
        } else {
            Log::Guard(nullptr, [&] { Declare(line); });
        }
    }
}

void ScreenplayReader::Declare(const ScreenplayLine& line) {
    if (const auto rest = line.After("actor ")) return DeclareRecord(database.actors, line, *rest);
    if (const auto rest = line.After("item ")) return DeclareRecord(database.items, line, *rest);
    if (const auto rest = line.After("location ")) return DeclareRecord(database.locations, line, *rest);
    if (const auto rest = line.After("variable ")) return DeclareRecord(database.variables, line, *rest);
    if (const auto rest = line.After("property ")) return database.properties.push_back(ReadAssignment(line, *rest));
    if (const auto rest = line.After("emphasis ")) return database.emphases.push_back(ReadAssignment(line, *rest));
    if (const auto rest = line.After("cue ")) return DeclareCues(line, *rest);
    line.Fail("expected a declaration, or '== Title' to begin a conversation");
}

void ScreenplayReader::DeclareCues(const ScreenplayLine& line, std::string_view definition) {
    const DialogueField assignment = ReadAssignment(line, definition);
    std::istringstream names(assignment.name);
    // Names parted by spaces share one text, and a cue declared again replaces the earlier one.
    for (std::string name; names >> name;) cues[name] = assignment.value;
}

Conversation& ScreenplayReader::AddConversation(const ScreenplayLine& heading, std::string_view title) {
    // A taken title is logged but added all the same; a search by title goes on finding the first.
    if (const Conversation* other = database.FindConversation(title)) {
        const std::string place = other->FirstEntry()->location.ToString();
        Log::Error(ContentError(heading.location, fmt::format("the title '{}' is taken at {}", title, place)).what());
    }
    // The same title, or another with the same hash, moves on to the next free id.
    int id = IdOf(title);
    while (database.FindConversation(id)) ++id;

    Conversation& conversation = database.conversations.emplace_back(Conversation{id, std::string(title)});
    // The root gets the default id 0 and is there from the start, as the builder begins at the
    // first entry.
    conversation.entries.push_back({.conversationId = id,
                                    .conversationTitle = conversation.title,
                                    .title = std::string(Conversation::ROOT_TITLE),
                                    .isRoot = true,
                                    .location = heading.location});
    return conversation;
}

}  // namespace Engine
