#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/Component.h"

namespace Engine {

class ConversationView;
class DialogueDatabase;
class DialogueTranslator;
struct Conversation;
struct ConversationEntry;

/// An entry as it is to be shown.
struct SpokenLine {
    const ConversationEntry* entry = nullptr;
    std::string speakerName;  ///< Translated.
    Ref<Transform> speaker;   ///< What is registered for the actor, if anything.
    std::string text;         ///< Translated, and with its variables filled in.
};

/// Implemented by components at or under a runner that follow its conversations.
class ConversationObserver {
public:
    virtual void OnConversationStart(const Conversation& conversation) = 0;
    /// As the line begins. An entry without words is announced too, unless it is a root or a group.
    virtual void OnConversationLine(const SpokenLine& line) = 0;
    virtual void OnConversationEnd() = 0;

protected:
    ~ConversationObserver() = default;
};

/// Walks one conversation at a time: runs its scripts, weighs its conditions and hands its lines to a view. It moves
/// on only when asked to. Whatever it calls may stop it or start another conversation.
class ConversationRunner : public Component {
public:
    using Entries = std::vector<const ConversationEntry*>;

    static void Describe(Type<ConversationRunner>& type);
    /// The one at or above `part`. Throws when there is none.
    static ConversationRunner& Of(const Component& part);

    /// Also resets the script variables to the database's.
    void SetDatabase(const DialogueDatabase& newDatabase);
    const DialogueDatabase& Database() const;

    /// Does nothing for an unknown title, or while a conversation is active.
    void Start(std::string_view title);
    /// Leaves the present line: for the next one, for a menu, or for the end.
    void Continue();
    void Choose(const ConversationEntry& choice);
    void Stop();

    /// A line that arrives during a pause is delivered, but not typed.
    void SetPaused(bool paused);
    bool IsPaused() const { return isPaused; }
    bool IsActive() const { return isActive; }
    bool CanContinue() const { return isActive && current && !isPaused && !isChoosing; }
    /// Whether anything could follow the present entry when it was entered.
    bool HasResponses() const { return isActive && hasResponses; }

    void RegisterSpeaker(const std::string& actorName, Transform& speaker);
    void UnregisterSpeaker(const std::string& actorName) { speakers.erase(actorName); }
    SpokenLine MakeLine(const ConversationEntry& entry) const;

private:
    void Enter(const ConversationEntry* entry);
    void Announce(SpokenLine& line);
    /// The entry to go on to. There is none when it has opened a menu or ended the conversation.
    const ConversationEntry* Leave();
    Entries FindResponses(const ConversationEntry& from) const;
    bool CollectResponses(const ConversationEntry& from, Entries& responses, Entries& visited) const;
    bool IsPlayerLine(const ConversationEntry* entry) const;
    std::vector<ConversationObserver*> Observers() const;

    Ref<ConversationView> view;
    Ref<DialogueTranslator> translator;

    Ref<const DialogueDatabase> database;
    std::map<std::string, Ref<Transform>> speakers;
    const ConversationEntry* current = nullptr;
    unsigned move = 0;  // Goes up with every move, so that one that was overtaken from within can tell.
    bool isActive = false;
    bool isPaused = false;
    bool isChoosing = false;
    bool hasResponses = false;
};

}  // namespace Engine
