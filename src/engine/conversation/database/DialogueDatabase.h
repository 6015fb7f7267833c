#pragma once

#include <deque>
#include <string>
#include <string_view>
#include <vector>

#include "engine/content/Asset.h"
#include "engine/conversation/database/Conversation.h"

namespace Engine {

/// An actor, an item, a location or a variable.
struct DialogueRecord {
    const DialogueField* FindField(std::string_view fieldName) const;

    int id = NO_DIALOGUE_ID;
    std::string name;
    bool isPlayer = false;  ///< Of an actor.
    std::vector<DialogueField> fields;
};

/// Conversations and those who take part in them, read from screenplay files; see docs/content/dialogue.md.
class DialogueDatabase : public Asset {
public:
    using Records = std::deque<DialogueRecord>;

    static void Describe(Type<DialogueDatabase>& type);

    const Conversation* FindConversation(std::string_view title) const;
    const Conversation* FindConversation(int id) const;
    const ConversationEntry* FindDestination(const EntryLink& link) const;
    const DialogueRecord* FindActor(int id) const { return FindRecord(actors, id); }
    const DialogueRecord* FindActor(std::string_view name) const;
    static const DialogueRecord* FindRecord(const Records& records, int id);

    /// One more than the highest id among records or conversations.
    template <class Items>
    static int NextFreeId(const Items& items) {
        int highest = 0;
        for (const auto& item : items) highest = std::max(highest, item.id);
        return highest + 1;
    }

    std::vector<DialogueField> properties;
    std::vector<DialogueField> emphases;  ///< Marks such as `*`, each with the tags that it stands for.
    Records actors, items, locations;
    Records variables;  ///< Each starts at its field "value".
    std::deque<Conversation> conversations;

protected:
    void OnLoaded() override;

private:
    void CheckEntries(Findings& findings) const;

    std::vector<std::string> sources;  // Files, or folders of them.
};

}  // namespace Engine
