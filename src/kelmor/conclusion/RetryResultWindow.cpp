/*
 * Fills in the money and date of a retry and lets the caller wrap its own transitions round the
 * base window's opening and closing. Open stores both transitions and goes through the OpenWindow
 * override; CloseWindow uses the closing one later.
 */
#include "kelmor/conclusion/RetryResultWindow.h"

#include "engine/localization/NumberText.h"
#include "engine/reflect/Type.h"
#include "engine/text/Text.h"
#include "kelmor/gameplay/configuration/GameConfigurationSO.h"
#include "kelmor/setting/GameSettingManager.h"

namespace Kelmor {

ENGINE_REGISTER(RetryResultWindow);

void RetryResultWindow::Describe(Engine::Type<RetryResultWindow>& type) {
    type.Base<BaseWindow>()
        .Field("amountText", &RetryResultWindow::amountText)
        .Field("dateText", &RetryResultWindow::dateText)
        .Field("customDateConjunction", &RetryResultWindow::customDateConjunction);
}

void RetryResultWindow::Open(int day, float amount, Engine::Callback<> callback, ExtraTransition openTransition,
                             ExtraTransition closeTransition) {
    if (amountText) amountText->SetText(Engine::NumberText::Shortest(amount));
    if (dateText) {
        dateText->SetText(GameConfigurationSO::GetDate(day, GameSettingManager::GetDateFormat(customDateConjunction)));
    }
    // Stored before OpenWindow, which reads the opening transition. Both stay in place until Open
    // replaces them.
    extraOpenTransition = std::move(openTransition);
    extraCloseTransition = std::move(closeTransition);
    OpenWindow(std::move(callback), nullptr, false);
}

void RetryResultWindow::OpenWindow(Engine::Callback<> closeCallback, Engine::Callback<> onEndTransitionCallback,
                                   bool useTransition) {
    // Captured by value, since a transition may run this after the method has returned. The
    // qualified call reaches the base directly; an unqualified one would enter this override again
    // and restart the transition.
    const Engine::Callback<> open{
        this, [=, this] { BaseWindow::OpenWindow(closeCallback, onEndTransitionCallback, useTransition); }};
    extraOpenTransition ? extraOpenTransition(open) : open();
}

void RetryResultWindow::CloseWindow(bool useTransition) {
    // With a stored transition, the base closes only when that transition runs `close`; without
    // one, it is called right away.
    const Engine::Callback<> close{this, [=, this] { BaseWindow::CloseWindow(useTransition); }};
    extraCloseTransition ? extraCloseTransition(close) : close();
}

}  // namespace Kelmor
