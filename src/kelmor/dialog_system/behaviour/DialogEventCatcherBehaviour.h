#pragma once

#include "engine/conversation/ConversationRunner.h"
#include "engine/reflect/WiredEvent.h"

namespace Engine {
class Button;
class ChoiceMenu;
class LineTypewriter;
}  // namespace Engine

namespace Orvex {
class FloatEventChannelSO;
class VoidEventChannelSO;
}  // namespace Orvex

namespace Kelmor {

class ChatLogWindow;
class DialogEntryEventChannelSO;

/// Turns the course of a full-screen conversation into events. It also opens the chat log and sets the typing speed.
class DialogEventCatcherBehaviour : public Engine::Component, public Engine::ConversationObserver {
public:
    static void Describe(Engine::Type<DialogEventCatcherBehaviour>& type);

    void OnConversationStart(const Engine::Conversation& conversation) override;
    void OnConversationLine(const Engine::SpokenLine& subtitle) override;
    void OnConversationEnd() override { onConversationEnd.Invoke(); }

    /// Characters a second.
    void SetTypingSpeed(float value);
    /// Whether this conversation has yet to announce a line.
    bool IsFirstLine() const { return currentLineIndex < 2; }

    Engine::WiredEvent onConversationStart;
    Engine::WiredEventOf<Engine::SpokenLine> onConversationLine;
    /// A line begins that has several links of one priority.
    Engine::WiredEvent onPrepareChoice;
    Engine::WiredEvent onChoiceOpen, onChoiceClose;
    Engine::WiredEvent onLogWindowOpen, onLogWindowClose;
    /// As a line without links begins.
    Engine::WiredEvent onLastDialogLineEnded;
    Engine::WiredEvent onConversationEnd;

protected:
    void OnCreated() override;
    void OnDestroyed() override;

private:
    void OpenChatLogWindow();

    Engine::Ref<Engine::ChoiceMenu> choiceMenuPanel;
    Engine::Ref<Engine::LineTypewriter> typewriterEffect;
    Engine::Ref<Engine::Button> openLogWindowButton;
    Engine::Ref<ChatLogWindow> chatLogWindow;
    Engine::Ref<DialogEntryEventChannelSO> dialogEntryFinishChannel;
    Engine::Ref<Orvex::VoidEventChannelSO> startConversationChannel;
    Engine::Ref<Orvex::FloatEventChannelSO> onDialogTypingSpeedChangeChannel;

    int currentLineIndex = 0;
};

}  // namespace Kelmor
