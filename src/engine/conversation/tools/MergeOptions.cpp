/*
 * Copies the wanted lists of one database into another, item by item: an item whose key the target
 * lacks is appended, and one whose key it has is overwritten in place or left alone, as the
 * conflict rule says.
 */
#include "engine/conversation/tools/MergeOptions.h"

#include <algorithm>

#include "engine/conversation/database/DialogueDatabase.h"

namespace Engine {

void MergeOptions::Merge(DialogueDatabase& target, const DialogueDatabase& source) const {
    const auto merge = [&](bool isWanted, auto list, auto key) {
        if (!isWanted) return;
        for (const auto& item : source.*list) {
            // Also finds what this merge has just added, so of two source items with the same new
            // key, `Replace` ends with the last and `KeepTarget` with the first.
            const auto rival = std::ranges::find(target.*list, item.*key, key);
            if (rival == (target.*list).end()) {
                (target.*list).push_back(item);
            } else if (conflictingIDRule == Conflict::Replace) {
                *rival = item;
            }
        }
    };
    merge(mergeProperties, &DialogueDatabase::properties, &DialogueField::name);
    merge(mergeEmphases, &DialogueDatabase::emphases, &DialogueField::name);
    merge(mergeActors, &DialogueDatabase::actors, &DialogueRecord::id);
    merge(mergeItems, &DialogueDatabase::items, &DialogueRecord::id);
    merge(mergeLocations, &DialogueDatabase::locations, &DialogueRecord::id);
    merge(mergeVariables, &DialogueDatabase::variables, &DialogueRecord::id);
    merge(mergeConversations, &DialogueDatabase::conversations, &Conversation::id);
}

}  // namespace Engine
