#pragma once

#include <optional>
#include <string>

#include "engine/conversation/ConversationRunner.h"

namespace Engine {

class Animator;
class Speaker;
class Text;
class Typewriter;

/// Shows a speaker's name and types the line. It is in sight while it has the focus.
class LinePanel : public Component {
public:
    static void Describe(Type<LinePanel>& type);

    /// Readies it for a conversation, and for `speaker` if one is known already.
    virtual void OpenOnStartConversation(const std::string& speakerName, Speaker* speaker);
    virtual void Focus() { body->SetActive(true); }
    virtual void Unfocus() { Hide(); }
    /// The conversation has closed.
    virtual void OnHidden() { Hide(); }

    void ShowLine(const SpokenLine& line);
    void ClearText();
    /// Starts its entrance over, if it has one.
    void PlayShowAnimation();

    /// Also while a line is waiting to be typed.
    bool IsTyping() const;
    void CompleteText();
    Typewriter& GetTypewriter() const;

protected:
    /// An override may put off calling `BeginTyping` with `LinesShown()` as it was then.
    virtual void SetSubtitleTextContent(const SpokenLine&) { BeginTyping(linesShown); }
    /// Types the line that is waiting, if it is still the `line`th shown. Does nothing once that has been completed or
    /// dropped, or another line has come.
    void BeginTyping(unsigned line);
    unsigned LinesShown() const { return linesShown; }

    Ref<Text> nameText;

private:
    void Hide();

    Ref<Object> body;
    Ref<Typewriter> typewriter;
    Ref<Animator> animator;
    std::string showTrigger = "Show";

    std::optional<std::string> waitingText;
    unsigned linesShown = 0;
};

}  // namespace Engine
