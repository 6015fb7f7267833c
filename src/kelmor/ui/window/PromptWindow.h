#pragma once

#include <optional>
#include <string>

#include "kelmor/ui/window/BaseWindow.h"
#include "orvex/localization/LocTextHelper.h"

namespace Engine {
class Button;
class Text;
}  // namespace Engine

namespace Kelmor {

/// The wording of a question. Content writes `[title term, body term]`, or the fields by name.
struct PromptData {
    static void Describe(Engine::Type<PromptData>& type);

    Orvex::LocTextHelper titleText;
    Orvex::LocTextHelper bodyText;
};

/// Asks a yes-or-no question and takes one answer to it. A question put while the last is closing waits its turn.
class PromptWindow : public BaseWindow {
public:
    /// Plays something of the caller's own, and calls what it is given when the prompt may go on.
    using ExtraTransition = Engine::Callback<Engine::Callback<>>;

    static void Describe(Engine::Type<PromptWindow>& type);

    using BaseWindow::CloseWindow;
    using BaseWindow::OpenWindow;

    // The No button shows when it has an action, or is forced to.
    void OpenWindow(const PromptData& promptData, Engine::Callback<> onYesAction, Engine::Callback<> onNoAction,
                    bool forceActiveNoButton = false);
    void OpenWindow(std::string titleText, std::string bodyText, Engine::Callback<> onYesAction,
                    Engine::Callback<> onNoAction);
    /// Leaves the title and the No button as the last question had them.
    void OpenWindow(std::string bodyText, Engine::Callback<> onYesAction, Engine::Callback<> onNoAction);

    /// Both stay until they are replaced.
    void SetAction(ExtraTransition openTransition, ExtraTransition closeTransition);

    void OpenWindow(Engine::Callback<> closeCallback, Engine::Callback<> onEndTransitionCallback,
                    bool useTransition) override;
    void CloseWindow(bool useTransition) override;

protected:
    void OnInitialize() override;
    void OnCloseWindow() override;

private:
    struct Question {
        std::optional<std::string> title;
        std::string body;
        Engine::Callback<> onYes, onNo;
        std::optional<bool> showsNoButton;
    };

    void Ask(Question question);
    void AskWaitingQuestion();
    void Answer(const Engine::Callback<>& action);

    Engine::Ref<Engine::Text> titleText;
    Engine::Ref<Engine::Text> bodyText;
    Engine::Ref<Engine::Button> yesButton;
    Engine::Ref<Engine::Button> noButton;

    Engine::Callback<> onYesAction;
    Engine::Callback<> onNoAction;
    ExtraTransition openExtraTransition;
    ExtraTransition closeExtraTansition;
    bool isClosing = false;  // From the answer, or the request to close, until it is hidden.
    std::optional<Question> waitingQuestion;
};

}  // namespace Kelmor
