#pragma once

#include "orvex/ui/IWindow.h"

namespace Engine {
class Button;
}  // namespace Engine

namespace Orvex {
class BaseEventChannelSO;
}  // namespace Orvex

namespace Kelmor {

class PaperUI;
class SendToTopUIBehaviour;
class WindowTransitionController;

/// The life of every window: it shows and hides its `canvas`, at once or through a transition. A request that does not
/// apply, or that arrives during a transition, is dropped.
///
/// A subclass that declares an `OpenWindow` or a `CloseWindow` keeps the others with `using BaseWindow::OpenWindow`.
class BaseWindow : public Orvex::IWindow {
public:
    static void Describe(Engine::Type<BaseWindow>& type);

    /// True from the start of the opening animation to the end of the closing one.
    bool IsOpened() const { return isOpened; }
    bool UseTransition() const { return static_cast<bool>(transitionController); }
    bool IsInTransition() const;

    /// At once.
    void OpenWindow() { OpenWindow(nullptr, nullptr, false); }
    /// `closeCallback` runs at the next close. An open that is not animated never calls `onEndTransitionCallback`.
    void OpenWindow(Engine::Callback<> closeCallback, Engine::Callback<> onEndTransitionCallback,
                    bool useTransition) override;
    /// Throws without a transition controller.
    void OpenWindowWithTransition(Engine::Callback<> closeCallback, Engine::Callback<> onEndTransitionCallback);

    void CloseWindow(bool useTransition) override;
    /// At once. An animated close ends here too.
    virtual void CloseWindow();

    void ToggleOpenWindow();
    /// Sends the pages of what it may show, its hidden parts too, to the graphics device, to be kept there until the
    /// pages sent ahead are freed, so that opening it in sight, at once or much later, decodes nothing.
    void SendPagesAhead() const;
    /// Detaches it from its channels, for showing it inside another window.
    virtual void RemoveAllListeners();

protected:
    void OnCreated() override { Initialize(); }
    void OnDestroyed() override { DeInitialize(); }

    /// Once: when it is created, or earlier if it is opened or detached first.
    virtual void OnInitialize() {}
    virtual void OnDeInitialize() {}
    virtual void OnOpenWindow() {}
    /// After the close callback.
    virtual void OnCloseWindow() {}

    Engine::Ref<Engine::Object> canvas;
    Engine::Ref<Engine::Button> closeButton;
    Engine::Ref<Orvex::BaseEventChannelSO> openChannel;
    Engine::Ref<SendToTopUIBehaviour> sendToTopUIBehaviour;
    Engine::Ref<PaperUI> paperUI;
    Engine::Ref<WindowTransitionController> transitionController;

    bool isOpened = false;
    Engine::Callback<> closeCallback;

private:
    void Initialize();
    void DeInitialize();
    void StopListeningToOpenChannel();
    void OpenAtOnce(Engine::Callback<> newCloseCallback);
    void CloseWindowWithTransition();

    bool isInitialized = false;
};

}  // namespace Kelmor
