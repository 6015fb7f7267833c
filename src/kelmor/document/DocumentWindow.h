#pragma once

#include <vector>

#include "kelmor/ui/window/BaseWindow.h"

namespace Kelmor {

class BaseDocumentCard;
class DocumentInspectToggleUI;

/// The driver's papers, spread out. It stays shut until drivers carry any.
class DocumentWindow : public BaseWindow {
public:
    using BaseWindow::CloseWindow;
    using BaseWindow::OpenWindow;

    static void Describe(Engine::Type<DocumentWindow>& type);

    void OpenWindow(Engine::Callback<> closeCallback, Engine::Callback<> onEndTransitionCallback,
                    bool useTransition) override;
    void CloseWindow(bool useTransition) override;
    // After a delay. Each cancels the other.
    void AutoOpenWindow();
    void AutoCloseWindow();

    /// Fills the cards from the present visit, and shows those that it has.
    void SetCurrentPaymentData();
    void UpdateInspectButtonInteractable();

protected:
    void OnInitialize() override;
    void OnDeInitialize() override;
    void OnOpenWindow() override { UpdateInspectButtonInteractable(); }

private:
    void Schedule(float delay, Engine::Callback<> action);

    std::vector<Engine::Ref<BaseDocumentCard>> documentCards;
    Engine::Ref<DocumentInspectToggleUI> inspectModeToggle;
    float autoOpenDelay = 0.5f, autoCloseDelay = 1;  // seconds
    Engine::Ref<Orvex::BaseEventChannelSO> onStartActivityChannel, onFineModeActiveChannel;

    bool canOpen = true;
    Engine::RoutineHandle autoRoutine;
};

}  // namespace Kelmor
