/*
 * Puts a question into the window's widgets, opens it, and runs the callback that belongs to the
 * pressed button. The question overloads all build a Question for Ask, which shows it through the
 * virtual OpenWindow, or parks it while isClosing is set. Answer and CloseWindow raise that flag;
 * OnCloseWindow lowers it and schedules the parked question.
 */
#include "kelmor/ui/window/PromptWindow.h"

#include <utility>

#include "engine/reflect/Type.h"
#include "engine/text/Text.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/widgets/Button.h"

namespace Kelmor {

void PromptData::Describe(Engine::Type<PromptData>& type) {
    type.Field("titleText", &PromptData::titleText)
        .Field("bodyText", &PromptData::bodyText)
        .ShortForm([](PromptData& data, const Engine::Node& node, Engine::Reader& reader) {
            reader.ReadItems(node, data.titleText, data.bodyText);
        });
}

ENGINE_REGISTER(PromptWindow);

void PromptWindow::Describe(Engine::Type<PromptWindow>& type) {
    type.Base<BaseWindow>()
        .Field("titleText", &PromptWindow::titleText)
        .Field("bodyText", &PromptWindow::bodyText)
        .Required("yesButton", &PromptWindow::yesButton)
        .Field("noButton", &PromptWindow::noButton);
}

void PromptWindow::OpenWindow(const PromptData& promptData, Engine::Callback<> onYesAction,
                              Engine::Callback<> onNoAction, bool forceActiveNoButton) {
    // The last member is a definite true or false here, so this overload sets the No button's
    // visibility with each question it shows.
    Ask({promptData.titleText.Text(), promptData.bodyText.Text(), onYesAction, onNoAction,
         forceActiveNoButton || onNoAction});
}

void PromptWindow::OpenWindow(std::string titleText, std::string bodyText, Engine::Callback<> onYesAction,
                              Engine::Callback<> onNoAction) {
    Ask({std::move(titleText), std::move(bodyText), onYesAction, onNoAction, static_cast<bool>(onNoAction)});
}

void PromptWindow::OpenWindow(std::string bodyText, Engine::Callback<> onYesAction, Engine::Callback<> onNoAction) {
    // title and showsNoButton stay empty optionals, which Ask reads as "leave that widget alone".
    Ask({.body = std::move(bodyText), .onYes = onYesAction, .onNo = onNoAction});
}

void PromptWindow::SetAction(ExtraTransition openTransition, ExtraTransition closeTransition) {
    openExtraTransition = std::move(openTransition);
    closeExtraTansition = std::move(closeTransition);
}

void PromptWindow::OpenWindow(Engine::Callback<> closeCallback, Engine::Callback<> onEndTransitionCallback,
                              bool useTransition) {
    // The base call is wrapped so that an extra transition decides when it runs. It captures by
    // value because it may run after this method has returned.
    const Engine::Callback<> open{
        this, [=, this] { BaseWindow::OpenWindow(closeCallback, onEndTransitionCallback, useTransition); }};
    openExtraTransition ? openExtraTransition(open) : open();
}

void PromptWindow::CloseWindow(bool useTransition) {
    // Raised before the extra transition starts, so that a question put while that plays is
    // parked.
    if (isOpened && !IsInTransition()) isClosing = true;
    const Engine::Callback<> close{this, [=, this] { BaseWindow::CloseWindow(useTransition); }};
    closeExtraTansition ? closeExtraTansition(close) : close();
}

void PromptWindow::OnInitialize() {
    BaseWindow::OnInitialize();
    // The lambda reads onYesAction at the press, so this one listener serves every later question.
    yesButton->onClick.AddListener({this, [this] { Answer(onYesAction); }});
    if (noButton) noButton->onClick.AddListener({this, [this] { Answer(onNoAction); }});
}

void PromptWindow::OnCloseWindow() {
    // Must come down before the delayed call, or Ask would park the same question again.
    isClosing = false;
    // Not from here: a transition that is reporting its end may not be free for the next one yet.
    if (waitingQuestion) Engine::Tweens::After(0, {this, &PromptWindow::AskWaitingQuestion}).Unscaled();
}

void PromptWindow::Ask(Question question) {
    if (isClosing) {
        // There is room for one: a newer question replaces the one that was waiting.
        waitingQuestion = std::move(question);
        return;
    }
    // A question shown directly also discards a waiting one. AskWaitingQuestion hands over a copy,
    // so the reset does not touch the question in use.
    waitingQuestion.reset();
    if (titleText && question.title) titleText->SetText(*question.title);
    if (bodyText) bodyText->SetText(question.body);
    onYesAction = question.onYes;
    onNoAction = question.onNo;
    if (noButton && question.showsNoButton) noButton->GetObject().SetActive(*question.showsNoButton);
    OpenWindow(nullptr, nullptr, true);
}

void PromptWindow::AskWaitingQuestion() {
    if (waitingQuestion) Ask(*waitingQuestion);
}

void PromptWindow::Answer(const Engine::Callback<>& action) {
    // Drops a second press while the first is being answered, and presses during a transition.
    if (!isOpened || isClosing || IsInTransition()) return;
    // Raised before the action runs, so that a follow-up question asked by the action waits for
    // this one to close.
    isClosing = true;
    action();
    if (isClosing) CloseWindow(true);  // Unless the action has closed it already.
}

}  // namespace Kelmor
