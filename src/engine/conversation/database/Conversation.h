#pragma once

#include <deque>
#include <string>
#include <string_view>
#include <vector>

#include "engine/content/Node.h"
#include "engine/reflect/WiredEvent.h"

namespace Engine {

/// Stands where no actor, entry or conversation is meant.
inline constexpr int NO_DIALOGUE_ID = -1;

/// A named value that an author adds to a record.
struct DialogueField {
    /// The last three hold the id of such a record, in decimal.
    enum class Kind { Text, Number, Boolean, Actor = 5, Item, Location };

    std::string name;
    std::string value;
    Kind kind = Kind::Text;
};

struct EntryLink {
    int originConversationId = NO_DIALOGUE_ID;
    int originId = NO_DIALOGUE_ID;
    int destinationConversationId = NO_DIALOGUE_ID;
    int destinationId = NO_DIALOGUE_ID;
    int priority = 0;  ///< The highest is tried first.
};

/// One step of a conversation: a line, or a place where paths meet or part.
struct ConversationEntry {
    /// What a false condition does: bar the way, or lead on to this entry's own links.
    enum class WhenFalse { Block, Passthrough };

    /// Makes the wired calls.
    void Execute() const;

    int id = 0;
    int conversationId = NO_DIALOGUE_ID;
    std::string conversationTitle;
    std::string title;
    int actorId = NO_DIALOGUE_ID;
    int conversantId = NO_DIALOGUE_ID;
    std::string text;
    /// In the order of the languages, from the second on.
    std::vector<std::string> translations;
    std::string condition;
    std::string script;
    WhenFalse whenFalse = WhenFalse::Block;
    bool isRoot = false;
    bool isGroup = false;
    std::vector<WiredCalls> onExecute;
    std::vector<EntryLink> links;
    std::vector<DialogueField> fields;
    SourceLocation location;
};

/// A graph of entries, of which the first is the root. Entries keep their address.
struct Conversation {
    static constexpr std::string_view ROOT_TITLE = "START";

    const ConversationEntry* FindEntry(int entryId) const;
    const ConversationEntry* FirstEntry() const { return entries.empty() ? nullptr : &entries.front(); }

    int id = NO_DIALOGUE_ID;
    std::string title;
    std::deque<ConversationEntry> entries;
    std::vector<DialogueField> fields;
};

}  // namespace Engine
