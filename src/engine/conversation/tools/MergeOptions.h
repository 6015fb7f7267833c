#pragma once

namespace Engine {

class DialogueDatabase;

/// Which parts of one dialogue database go into another, and what wins where both have the same id or name.
struct MergeOptions {
    /// With `Replace`, merging again changes nothing.
    enum class Conflict { Replace, KeepTarget };

    void Merge(DialogueDatabase& target, const DialogueDatabase& source) const;

    Conflict conflictingIDRule = Conflict::Replace;
    bool mergeProperties = true;
    bool mergeEmphases = true;
    bool mergeActors = true;
    bool mergeItems = true;
    bool mergeLocations = true;
    bool mergeVariables = true;
    bool mergeConversations = true;
};

}  // namespace Engine
