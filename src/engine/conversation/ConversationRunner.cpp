/*
 * Walks the graph of entries in a dialogue database. Start, Continue and Choose lead to Enter,
 * which runs an entry's script, announces its line and either waits at it or goes on through
 * Leave. Leave picks the next entry from the open links, opens a menu or stops. Scripts, observers
 * and the view may call back into the runner at these points, so Start and Enter compare `move`
 * with the number they took and give up when it has changed.
 */
#include "engine/conversation/ConversationRunner.h"

#include <fmt/format.h>

#include <algorithm>
#include <set>

#include "engine/conversation/DialogueTranslator.h"
#include "engine/conversation/ScriptMachine.h"
#include "engine/conversation/database/DialogueDatabase.h"
#include "engine/conversation/view/ConversationView.h"
#include "engine/reflect/Type.h"
#include "engine/scene/Transform.h"

namespace Engine {
namespace {

/// So many entries in a row without a word can only be a loop.
constexpr int MAX_SILENT_ENTRIES = 200;

}  // namespace

ENGINE_REGISTER(ConversationRunner);

void ConversationRunner::Describe(Type<ConversationRunner>& type) {
    type.Required("view", &ConversationRunner::view).Field("translator", &ConversationRunner::translator);
}

ConversationRunner& ConversationRunner::Of(const Component& part) {
    return *Ref<ConversationRunner>(part.GetObject().GetComponentInParents<ConversationRunner>());
}

void ConversationRunner::SetDatabase(const DialogueDatabase& newDatabase) {
    database = &newDatabase;
    Scripts().ResetVariables(newDatabase);
}

const DialogueDatabase& ConversationRunner::Database() const {
    return *database;
}

void ConversationRunner::Start(std::string_view title) {
    const Conversation* conversation = database->FindConversation(title);
    if (!conversation || isActive) return;
    isActive = true;
    const unsigned thisMove = ++move;
    view->Open();
    for (ConversationObserver* observer : Observers()) observer->OnConversationStart(*conversation);
    // An observer may have stopped this conversation, or started another, while it was being told
    // of the start.
    if (move == thisMove) Enter(conversation->FirstEntry());
}

void ConversationRunner::Continue() {
    if (!CanContinue()) return;
    if (const ConversationEntry* next = Leave()) Enter(next);
}

void ConversationRunner::Choose(const ConversationEntry& choice) {
    // The flag is cleared before entering, so a second choice from the same menu, or one made
    // after Stop, does nothing.
    if (std::exchange(isChoosing, false)) Enter(&choice);
}

void ConversationRunner::Stop() {
    // The flag falls first, so an observer that calls Stop while it is told of the end does not
    // set off a second round.
    if (!std::exchange(isActive, false)) return;
    // Tells a Start or an Enter further up the call stack that it has been overtaken.
    ++move;
    current = nullptr;
    isChoosing = false;
    SetPaused(false);
    for (ConversationObserver* observer : Observers()) observer->OnConversationEnd();
    view->CloseNow();  // Last, as it may start the next conversation.
}

void ConversationRunner::SetPaused(bool paused) {
    isPaused = paused;
    view->SetTypingPaused(paused);
}

void ConversationRunner::RegisterSpeaker(const std::string& actorName, Transform& speaker) {
    speakers[actorName] = &speaker;
}

SpokenLine ConversationRunner::MakeLine(const ConversationEntry& entry) const {
    SpokenLine line{.entry = &entry};
    // Variables are filled in after translation, so a translated text can have its own
    // placeholders.
    line.text = Scripts().FillVariables(translator ? translator->TranslateText(entry) : entry.text);
    if (const DialogueRecord* actor = database->FindActor(entry.actorId)) {
        line.speakerName = translator ? translator->TranslateName(actor->name) : actor->name;
        // Speakers are looked up by the untranslated name, so changing the language does not lose
        // them.
        if (const auto speaker = speakers.find(actor->name); speaker != speakers.end()) line.speaker = speaker->second;
    }
    return line;
}

void ConversationRunner::Enter(const ConversationEntry* entry) {
    const unsigned thisMove = ++move;
    for (int passed = 0; passed < MAX_SILENT_ENTRIES; ++passed) {
        current = entry;
        // Runs before the line is made, so an entry can show what it has just set: the script
        // `gold = 5` with the text "[var=gold] coins" gives "5 coins".
        Scripts().RunScript(*entry);
        Log::Guard(this, [entry] { entry->Execute(); });
        // From here on the fields may belong to another conversation, so nothing more may be
        // written.
        if (move != thisMove) return;
        // Worked out after the script, which can change conditions, and before the announcement,
        // so that observers and the view can already ask HasResponses.
        hasResponses = !FindResponses(*entry).empty();

        if (!entry->isRoot && !entry->isGroup) {
            SpokenLine line = MakeLine(*entry);
            Announce(line);
            if (move != thisMove) return;
            // The entry's own text decides, not the translated one. With words, the walk waits
            // here for Continue; without, it goes on.
            if (!entry->text.empty()) return view->ShowLine(line);
        }
        entry = Leave();
        if (!entry) return;
    }
    Log::Error(fmt::format("'{}', entry {}: it goes round without a line", entry->conversationTitle, entry->id));
    Stop();
}

void ConversationRunner::Announce(SpokenLine& line) {
    // The view comes first, so whatever it changes in the line also reaches the observers and
    // ShowLine.
    view->OnConversationLine(line);
    for (ConversationObserver* observer : Observers()) observer->OnConversationLine(line);
}

const ConversationEntry* ConversationRunner::Leave() {
    const Entries responses = FindResponses(*current);
    // Any line that is not the player's goes before a menu: of player, other, player, the middle
    // one is taken and no choice is offered. A player's response that stands alone is taken
    // without a menu too.
    const auto other = std::ranges::find_if_not(responses, [this](const auto* entry) { return IsPlayerLine(entry); });
    if (other != responses.end()) return *other;
    if (responses.size() == 1) return responses.front();

    if (responses.empty()) {
        Stop();
    } else {
        // Set before the call, so that a view which chooses at once is heard.
        isChoosing = true;
        view->ShowChoices(responses);
    }
    return nullptr;
}

ConversationRunner::Entries ConversationRunner::FindResponses(const ConversationEntry& from) const {
    Entries responses, visited;
    // `visited` starts empty for every search and without `from`, so an entry may lead back to
    // itself, while circles of groups still come to an end.
    CollectResponses(from, responses, visited);
    return responses;
}

// Returns whether any way was open. A group may be open and yet lead to nothing: that is how a branch ends early.
bool ConversationRunner::CollectResponses(const ConversationEntry& from, Entries& responses, Entries& visited) const {
    // Distinct priorities with the highest number first. Lower ones are looked at only when no way
    // was open above them.
    std::set<int, std::greater<>> priorities;
    for (const EntryLink& link : from.links) priorities.insert(link.priority);

    for (const int priority : priorities) {
        bool isOpen = false;
        for (const EntryLink& link : from.links) {
            const ConversationEntry* next = link.priority == priority ? database->FindDestination(link) : nullptr;
            if (!next || std::ranges::count(visited, next) > 0) continue;
            visited.push_back(next);
            if (!Scripts().ConditionHolds(*next)) {
                if (next->whenFalse == ConversationEntry::WhenFalse::Block) continue;
                // An entry whose condition fails, but which does not block, is passed through: its
                // own links stand in for it, and the way is open only if one of those is.
                isOpen |= CollectResponses(*next, responses, visited);
                continue;
            }
            isOpen = true;
            if (next->isGroup) {
                // The result is ignored because the open group already counts. If it has priority
                // 2 and leads nowhere, a line at priority 1 is not tried and the conversation
                // ends.
                CollectResponses(*next, responses, visited);
            } else {
                responses.push_back(next);
            }
        }
        if (isOpen) return true;
    }
    return false;
}

bool ConversationRunner::IsPlayerLine(const ConversationEntry* entry) const {
    const DialogueRecord* actor = database->FindActor(entry->actorId);
    // An entry whose actor is not in the database counts as not the player's, so it is taken
    // without a menu.
    return actor && actor->isPlayer;
}

std::vector<ConversationObserver*> ConversationRunner::Observers() const {
    return GetObject().GetComponentsInChildren<ConversationObserver>();
}

}  // namespace Engine
