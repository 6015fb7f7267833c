/*
 * Declares a log row that refers to its entry without owning it and refreshes itself.
 */
#pragma once

#include "engine/scene/Component.h"

namespace Engine {
class Text;
struct ConversationEntry;
}  // namespace Engine

namespace Kelmor {

class ChatLogWindow;

/// One row of the chat log. It follows the language.
class ChatLogDialogElement : public Engine::Component {
public:
    static void Describe(Engine::Type<ChatLogDialogElement>& type);

    // Fills the row at once; a later call replaces what it shows.
    void SetEntry(ChatLogWindow& window, const Engine::ConversationEntry& newEntry);

protected:
    void OnCreated() override;
    void OnEnabled() override;
    void OnDestroyed() override;

private:
    void UpdateUI();

    Engine::Ref<Engine::Text> actorNameText;
    Engine::Ref<Engine::Text> dialogText;

    Engine::Ref<ChatLogWindow> chatLogWindow;
    // Not owned, so the entry must outlive the row. Null until SetEntry.
    const Engine::ConversationEntry* entry = nullptr;
    bool firstEnabled = true;
};

}  // namespace Kelmor
