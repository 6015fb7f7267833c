#pragma once

#include <string>

namespace Kelmor {

/// One line of a conversation as a row of a table.
struct DialogExportRecord {
    bool operator==(const DialogExportRecord&) const = default;
    /// Leaves out the next id.
    std::string ToString() const;

    int GetNextDialogueId() const { return nextDialogueId; }
    void SetNextDialogueId(int id) { nextDialogueId = id; }

    std::string ConversationTitle;
    int DialogueId = 0;
    std::string ActorName;
    std::string DialogueText;
    std::string Expressions;  ///< "Mara: Smile,Driver: Angry".
    int nextDialogueId = 0;
};

}  // namespace Kelmor
