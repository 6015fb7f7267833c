/*
 * Makes an entry's wired calls in their stored order, and finds entries by id with a linear search
 * that gives null without a match.
 */
#include "engine/conversation/database/Conversation.h"

#include <algorithm>

namespace Engine {

void ConversationEntry::Execute() const {
    for (const WiredCalls& calls : onExecute) calls.Invoke();
}

const ConversationEntry* Conversation::FindEntry(int entryId) const {
    const auto found = std::ranges::find(entries, entryId, &ConversationEntry::id);
    return found == entries.end() ? nullptr : &*found;
}

}  // namespace Engine
