/*
 * Grows one conversation's graph from the top down: each appended entry is linked from the loose
 * ends and then replaces them. A branch or menu keeps the loose ends as its fork, starts every arm
 * there and gathers the arms' ends as the new ones. A branch's condition waits for the next
 * appended entry, so a nested fork first puts it on a group. Jumps are resolved after the last
 * line. Entries must not move or be erased meanwhile, as plain pointers lead to them.
 */
#include "engine/conversation/database/ConversationBuilder.h"

#include <fmt/format.h>

#include <algorithm>
#include <functional>

#include "engine/reflect/Reader.h"
#include "engine/text/Utf8.h"

namespace Engine {
namespace {

constexpr size_t NOWHERE = std::string_view::npos;

// Gives at least one piece: "a,,b" yields "a", "" and "b", and an empty text yields one empty
// piece. The pieces are views into `text`.
std::vector<std::string_view> SplitAndTrim(std::string_view text, char separator) {
    std::vector<std::string_view> pieces;
    for (size_t end; (end = text.find(separator)) != NOWHERE; text.remove_prefix(end + 1)) {
        pieces.push_back(Utf8::Trim(text.substr(0, end)));
    }
    pieces.push_back(Utf8::Trim(text));
    return pieces;
}

std::string Replaced(std::string text, std::string_view from, std::string_view to) {
    for (size_t at = 0; (at = text.find(from, at)) != NOWHERE; at += to.size()) text.replace(at, from.size(), to);
    return text;
}

/// Puts the tags, written as "<b>...</b>", round every stretch between two marks.
std::string Emphasised(std::string text, const DialogueField& emphasis) {
    const std::string& mark = emphasis.name;
    // In "a *b* c" with the mark "*", open is 2, first 3 and close 4, so three characters give way
    // to the tagged "b" and the search goes on behind it.
    for (size_t open = 0; (open = text.find(mark, open)) != NOWHERE;) {
        const size_t first = open + mark.size();
        const size_t close = text.find(mark, first);
        if (close == NOWHERE) break;
        const std::string tagged = Replaced(emphasis.value, "...", text.substr(first, close - first));
        text.replace(open, close + mark.size() - open, tagged);
        open += tagged.size();
    }
    return text;
}

/// Takes a leading "{if condition}" off `text`.
std::string TakeCondition(const ScreenplayLine& line, std::string_view& text) {
    constexpr std::string_view OPENING = "{if ";
    if (!text.starts_with(OPENING)) return {};
    const size_t close = text.find('}');
    if (close == NOWHERE) line.Fail("the condition has no closing '}'");
    std::string condition(text.substr(OPENING.size(), close - OPENING.size()));
    text = Utf8::Trim(text.substr(close + 1));
    return condition;
}

/// Takes a leading "(cues)" off `text`.
std::string_view TakeCues(const ScreenplayLine& line, std::string_view& text) {
    if (!text.starts_with('(')) return {};
    const size_t close = text.find(')');
    if (close == NOWHERE) line.Fail("the stage direction has no closing ')'");
    const std::string_view list = text.substr(1, close - 1);
    text = Utf8::Trim(text.substr(close + 1));
    return list;
}

/// Links are added in the order in which they are to be tried, so each ranks below the last, unless it is one more
/// choice of the same menu.
void Link(ConversationEntry& origin, const ConversationEntry& destination, bool ranksWithLast = false) {
    // Three branches from a fresh origin get 0, -1 and -2; three choices get 0, 0 and 0, or -1
    // each if the origin has a link at 0 already.
    const int priority = origin.links.empty() ? 0 : origin.links.back().priority - (ranksWithLast ? 0 : 1);
    origin.links.push_back({origin.conversationId, origin.id, destination.conversationId, destination.id, priority});
}

bool HasLinks(const ConversationEntry* entry) {
    return !entry->links.empty();
}

}  // namespace

void ConversationBuilder::Build(Lines lines) {
    looseEnds = {&conversation.entries.front()};
    ReadBlock(lines);

    // A last branch that is not taken needs somewhere to go: a lone false link would be followed through.
    std::erase_if(looseEnds, std::not_fn(HasLinks));
    if (!looseEnds.empty()) AppendGroup(lines.back());
    for (const Jump& jump : jumps) Log::Guard(nullptr, [&] { Resolve(jump); });
    if (!lines.empty()) EnlistCuedActors(lines.back());
}

void ConversationBuilder::ReadBlock(Lines lines) {
    while (!lines.empty()) Log::Guard(nullptr, [&] { ReadStatement(lines); });
}

void ConversationBuilder::ReadStatement(Lines& lines) {
    const ScreenplayLine& line = lines.front();
    if (line.After("if ")) return ReadBranches(lines);
    if (line.After("* ")) return ReadChoices(lines);
    // Taken off before it is parsed, so that ReadBlock cannot meet it again when it fails; `line`
    // refers to the storage behind the span and stays valid.
    lines = lines.subspan(1);

    if (const auto script = line.After("~")) {
        EntryForActions(line).script.append(*script).append("\n");
    } else if (const auto call = line.After("!")) {
        Reader reader;
        EntryForActions(line).onExecute.emplace_back().Read(line.ParseValue(*call), reader, nullptr);
    } else if (std::string_view text = line.text; text.starts_with('(')) {
        ReadCues(EntryForActions(line), line, TakeCues(line, text));
        if (!text.empty()) line.Fail("a line needs a speaker");
    } else if (const auto label = line.After("@")) {
        if (!pendingCondition.empty()) AppendGroup(line);  // A jump here is not subject to the branch's condition.
        AppendGroup(line).title = *label;
    } else if (const auto target = line.After("->")) {
        // An END that is one of several ways gets a group without links, which carries the
        // condition and stops there. Elsewhere the path ends simply because nothing more is
        // linked.
        if (*target != "END" || IsAtFork()) jumps.push_back({&AppendGroup(line), &line});
        looseEnds.clear();
    } else {
        ReadSpeech(line);
    }
}

void ConversationBuilder::ReadBranches(Lines& lines) {
    const ScreenplayLine& first = lines.front();
    // An if that opens a branch would overwrite the outer condition, so a group takes that first
    // and becomes the fork.
    if (!pendingCondition.empty()) AppendGroup(first);
    // With "if a", "elif b" and no else, the origin links to a's entry at 0, to b's at -1 and to
    // whatever follows at -2.
    const Ends fork = looseEnds;
    Ends after;
    bool hasElse = false;
    while (!hasElse && !lines.empty()) {
        const ScreenplayLine& header = lines.front();
        const auto condition = header.After(&header == &first ? "if " : "elif ");
        hasElse = header.text == "else";
        if (!condition && !hasElse) break;

        looseEnds = fork;
        // An else counts as the condition "true": being non-empty, it makes IsAtFork hold and
        // leaves an entry even for an empty branch.
        pendingCondition = condition.value_or("true");
        ReadBlock(TakeIndented(lines, header));
        // A branch in which no entry took the condition needs one, or the condition would fall on
        // what comes after.
        if (!pendingCondition.empty()) AppendGroup(header);
        std::ranges::copy(looseEnds, std::back_inserter(after));
    }
    // Without an else the way past all branches starts at the fork itself and, being linked last,
    // is tried last.
    if (!hasElse) std::ranges::copy(fork, std::back_inserter(after));
    looseEnds = std::move(after);
}

void ConversationBuilder::ReadChoices(Lines& lines) {
    if (!pendingCondition.empty()) AppendGroup(lines.front());
    const auto player = std::ranges::find_if(database.actors, &DialogueRecord::isPlayer);
    const Ends fork = looseEnds;
    Ends after;
    for (bool isFirst = true; !lines.empty() && lines.front().After("* "); isFirst = false) {
        const ScreenplayLine& header = lines.front();
        const Lines consequences = TakeIndented(lines, header);
        if (player == database.actors.end()) header.Fail("a choice needs an actor who is the player");

        std::string_view text = *header.After("* ");
        ConversationEntry& choice = AddEntry(header);
        choice.actorId = player->id;
        // The entry keeps WhenFalse::Block, so a choice whose condition fails is barred and not
        // passed through.
        choice.condition = TakeCondition(header, text);
        // The actor must be set by now, as a cue without a name goes to the entry's own actor.
        ReadCues(choice, header, TakeCues(header, text));
        ReadTexts(choice, text);
        for (ConversationEntry* origin : fork) Link(*origin, choice, !isFirst);

        looseEnds = {&choice};
        ReadBlock(consequences);
        std::ranges::copy(looseEnds, std::back_inserter(after));
    }
    // Unlike an if without an else, a menu does not keep the fork: the way on leads through a
    // choice.
    looseEnds = std::move(after);
}

ConversationBuilder::Lines ConversationBuilder::TakeIndented(Lines& lines, const ScreenplayLine& header) {
    // With indents 2, 4, 6 and 2 `end` stops at 3: the block is the second and third line, and
    // `lines` goes on at the fourth.
    size_t end = 1;
    while (end < lines.size() && lines[end].indent > header.indent) ++end;
    return std::exchange(lines, lines.subspan(end)).subspan(1, end - 1);
}

void ConversationBuilder::ReadSpeech(const ScreenplayLine& line) {
    std::string_view text = line.text;
    // Speaker, brackets and colon are checked before anything is appended, so a malformed line
    // adds no entry and leaves the loose ends as they were.
    const std::string condition = TakeCondition(line, text);
    const size_t nameEnd = text.find_first_of("(:");
    if (nameEnd == NOWHERE) line.Fail("expected 'Speaker: text'");
    const DialogueRecord& speaker = ActorNamed(line, Utf8::Trim(text.substr(0, nameEnd)));
    text.remove_prefix(nameEnd);
    const std::string_view cueList = TakeCues(line, text);
    if (!text.starts_with(':')) line.Fail("expected 'Speaker (cues): text'");

    // A line that may be passed through must be the only way on.
    if (!condition.empty() && IsAtFork()) AppendGroup(line);

    ConversationEntry& entry = Append(line);
    entry.actorId = speaker.id;
    if (!condition.empty()) {
        // This overwrites nothing: a waiting branch condition makes IsAtFork true and has gone to
        // the group above.
        entry.condition = condition;
        entry.whenFalse = ConversationEntry::WhenFalse::Passthrough;
    }
    ReadTexts(entry, text.substr(1));
    ReadCues(entry, line, cueList);
}

void ConversationBuilder::ReadCues(ConversationEntry& entry, const ScreenplayLine& line, std::string_view list) {
    // SplitAndTrim would make one empty piece of it, which would fail as an unknown cue.
    if (list.empty()) return;
    for (const std::string_view direction : SplitAndTrim(list, ',')) {
        // The last space parts them, so an actor's name may have spaces and a cue may not: "Old
        // Man wave" is "wave" for "Old Man".
        const size_t space = direction.rfind(' ');
        const std::string_view name = space == NOWHERE ? direction : direction.substr(space + 1);
        const auto cue = cues.find(name);
        if (cue == cues.end()) line.Fail(fmt::format("unknown cue '{}'", name));

        const DialogueRecord* actor =
            space == NOWHERE ? database.FindActor(entry.actorId) : &ActorNamed(line, direction.substr(0, space));
        if (!actor) line.Fail(fmt::format("the cue '{}' needs an actor", name));
        cuedActorIds.insert(actor->id);
        entry.script += Replaced(Replaced(cue->second, "{actor}", actor->name), "{cue}", name) + "\n";
    }
}

void ConversationBuilder::ReadTexts(ConversationEntry& entry, std::string_view texts) const {
    std::vector<std::string> all;
    for (const std::string_view text : SplitAndTrim(texts, '|')) {
        all.emplace_back(text);
        // In the order of declaration, each on the last one's result; with "*" declared before
        // "**", the longer mark would be read as an empty stretch.
        for (const DialogueField& emphasis : database.emphases) all.back() = Emphasised(all.back(), emphasis);
    }
    entry.text = all.front();
    // "a | b | c" makes "a" the text and "b" and "c" the translations; an empty piece keeps its
    // place.
    entry.translations.assign(all.begin() + 1, all.end());
}

const DialogueRecord& ConversationBuilder::ActorNamed(const ScreenplayLine& line, std::string_view name) const {
    const DialogueRecord* actor = database.FindActor(name);
    if (!actor) line.Fail(fmt::format("unknown actor '{}'", name));
    return *actor;
}

bool ConversationBuilder::IsAtFork() const {
    return !pendingCondition.empty() || std::ranges::any_of(looseEnds, HasLinks);
}

// The size before the addition is the id, so ids equal positions: the root is 0, the next 1. A
// deque that grows at its end leaves its elements in place, which the stored pointers need.
ConversationEntry& ConversationBuilder::AddEntry(const ScreenplayLine& line) {
    return conversation.entries.emplace_back(ConversationEntry{.id = static_cast<int>(conversation.entries.size()),
                                                               .conversationId = conversation.id,
                                                               .conversationTitle = conversation.title,
                                                               .location = line.location});
}

ConversationEntry& ConversationBuilder::Append(const ScreenplayLine& line) {
    ConversationEntry& entry = AddEntry(line);
    entry.condition = std::exchange(pendingCondition, {});
    // After a jump the loose ends are empty, so nothing is linked to the entry here.
    for (ConversationEntry* origin : std::exchange(looseEnds, {&entry})) Link(*origin, entry);
    return entry;
}

ConversationEntry& ConversationBuilder::AppendGroup(const ScreenplayLine& line) {
    ConversationEntry& group = Append(line);
    group.isGroup = true;
    return group;
}

/// The line just above, or where there is none a new entry without words.
ConversationEntry& ConversationBuilder::EntryForActions(const ScreenplayLine& line) {
    ConversationEntry& last = conversation.entries.back();
    // After an if without an else several ends are loose, so the action needs an entry where they
    // meet. At the very top the last entry is the root, which takes the action itself.
    const bool followsLast = pendingCondition.empty() && looseEnds == Ends{&last} && !last.isGroup;
    return followsLast ? last : Append(line);
}

/// An actor takes part by being named on some entry. One who is directed but never speaks gets an entry off every path.
void ConversationBuilder::EnlistCuedActors(const ScreenplayLine& line) {
    for (const int id : cuedActorIds) {
        if (std::ranges::count(conversation.entries, id, &ConversationEntry::actorId) > 0) continue;
        ConversationEntry& entry = AddEntry(line);
        entry.isGroup = true;
        entry.conversantId = id;
    }
}

void ConversationBuilder::Resolve(const Jump& jump) const {
    const std::string_view target = *jump.line->After("->");
    if (target == "END") return;
    // Labels come before conversations of the same name; "START" finds this conversation's own
    // root.
    const auto label = std::ranges::find(conversation.entries, target, &ConversationEntry::title);
    if (label != conversation.entries.end()) return Link(*jump.origin, *label);
    const Conversation* other = database.FindConversation(target);
    if (!other) jump.line->Fail(fmt::format("unknown label or conversation '{}'", target));
    // The reader adds all conversations with their roots before it builds the first, so there is
    // an entry to link to.
    Link(*jump.origin, *other->FirstEntry());
}

}  // namespace Engine
