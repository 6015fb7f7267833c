#pragma once

#include <set>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/conversation/database/ScreenplayReader.h"

namespace Engine {

/// Turns the lines under one title into entries and links. It reads from the top down and keeps the "loose ends": the
/// entries from which the next thing written is reached.
class ConversationBuilder {
public:
    /// `conversation` holds its root already.
    ConversationBuilder(const DialogueDatabase& database, const ScreenplayReader::Cues& cues,
                        Conversation& conversation)
        : database(database), cues(cues), conversation(conversation) {}

    void Build(std::span<const ScreenplayLine> lines);

private:
    using Lines = std::span<const ScreenplayLine>;
    using Ends = std::vector<ConversationEntry*>;

    /// A link whose destination is known only when the whole conversation has been read.
    struct Jump {
        ConversationEntry* origin;
        const ScreenplayLine* line;
    };

    // Each of these takes what it reads off the front of `lines`.
    void ReadBlock(Lines lines);
    void ReadStatement(Lines& lines);
    void ReadBranches(Lines& lines);
    void ReadChoices(Lines& lines);
    static Lines TakeIndented(Lines& lines, const ScreenplayLine& header);

    void ReadSpeech(const ScreenplayLine& line);
    void ReadCues(ConversationEntry& entry, const ScreenplayLine& line, std::string_view list);
    void ReadTexts(ConversationEntry& entry, std::string_view texts) const;
    const DialogueRecord& ActorNamed(const ScreenplayLine& line, std::string_view name) const;

    /// Whether what comes next is one of several ways on.
    bool IsAtFork() const;
    ConversationEntry& AddEntry(const ScreenplayLine& line);
    ConversationEntry& Append(const ScreenplayLine& line);
    ConversationEntry& AppendGroup(const ScreenplayLine& line);
    ConversationEntry& EntryForActions(const ScreenplayLine& line);
    void EnlistCuedActors(const ScreenplayLine& line);
    void Resolve(const Jump& jump) const;

    const DialogueDatabase& database;
    const ScreenplayReader::Cues& cues;
    Conversation& conversation;

    Ends looseEnds;
    std::string pendingCondition;  // Of the branch that has just begun; its first entry takes it.
    std::vector<Jump> jumps;
    std::set<int> cuedActorIds;
};

}  // namespace Engine
