#pragma once

#include <string>

#include "kelmor/ui/window/PromptWindow.h"

namespace Kelmor {

/// The dated slip that says what a retry does to the player's money.
class RetryResultWindow : public BaseWindow {
public:
    using ExtraTransition = PromptWindow::ExtraTransition;

    static void Describe(Engine::Type<RetryResultWindow>& type);

    using BaseWindow::CloseWindow;
    using BaseWindow::OpenWindow;

    /// `callback` runs when it is closed.
    void Open(int day, float amount, Engine::Callback<> callback, ExtraTransition openTransition,
              ExtraTransition closeTransition);
    void OpenWindow(Engine::Callback<> closeCallback, Engine::Callback<> onEndTransitionCallback,
                    bool useTransition) override;
    void CloseWindow(bool useTransition) override;

private:
    Engine::Ref<Engine::Text> amountText;
    Engine::Ref<Engine::Text> dateText;
    std::string customDateConjunction = "/";

    ExtraTransition extraOpenTransition;
    ExtraTransition extraCloseTransition;
};

}  // namespace Kelmor
