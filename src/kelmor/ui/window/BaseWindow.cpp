/*
 * Opens and closes a window through two core steps, OpenAtOnce and the plain CloseWindow, which
 * set isOpened and call the open and close hooks. The animated paths wrap them: opening runs
 * OpenAtOnce when the animation begins, closing runs CloseWindow when it has finished, so the
 * canvas is active throughout. When the flag asks for an animation and there is no transition
 * controller, the direct path is taken. Setup happens once, on creation or at the first open or
 * detach, whichever comes first.
 */
#include "kelmor/ui/window/BaseWindow.h"

#include <utility>

#include "engine/core/Application.h"
#include "engine/reflect/Type.h"
#include "engine/render/Renderer.h"
#include "engine/ui/widgets/Button.h"
#include "kelmor/ui/transition/WindowTransitionController.h"
#include "kelmor/ui/window/PaperUI.h"
#include "kelmor/ui/window/SendToTopUIBehaviour.h"
#include "orvex/channel/BaseEventChannelSO.h"

namespace Kelmor {

ENGINE_REGISTER(BaseWindow);

void BaseWindow::Describe(Engine::Type<BaseWindow>& type) {
    type.Required("canvas", &BaseWindow::canvas)
        .Field("closeButton", &BaseWindow::closeButton)
        .Field("openChannel", &BaseWindow::openChannel)
        .Field("sendToTopUIBehaviour", &BaseWindow::sendToTopUIBehaviour)
        .Field("paperUI", &BaseWindow::paperUI)
        .Field("transitionController", &BaseWindow::transitionController)
        .Action("OpenWindow", [](BaseWindow& window) { window.OpenWindow(); })
        .Action("OpenWindow", [](BaseWindow& window, bool animated) { window.OpenWindow(nullptr, nullptr, animated); })
        .Action("CloseWindow", [](BaseWindow& window) { window.CloseWindow(); })
        .Action("CloseWindow", [](BaseWindow& window, bool animated) { window.CloseWindow(animated); })
        .Action("ToggleOpenWindow", &BaseWindow::ToggleOpenWindow)
        .Action("SendPagesAhead", &BaseWindow::SendPagesAhead);
}

void BaseWindow::SendPagesAhead() const {
    Engine::Service<Engine::Renderer>().Keep(*canvas);
}

bool BaseWindow::IsInTransition() const {
    return transitionController && transitionController->IsInTransition();
}

void BaseWindow::OpenWindow(Engine::Callback<> closeCallback, Engine::Callback<> onEndTransitionCallback,
                            bool useTransition) {
    if (useTransition && transitionController) {
        OpenWindowWithTransition(std::move(closeCallback), std::move(onEndTransitionCallback));
    } else {
        OpenAtOnce(std::move(closeCallback));
    }
}

void BaseWindow::OpenWindowWithTransition(Engine::Callback<> closeCallback,
                                          Engine::Callback<> onEndTransitionCallback) {
    // isOpened holds until a closing animation ends, so an open asked for meanwhile stops here as
    // well.
    if (isOpened) return;
    transitionController->PlayOpenTransitionAnimation({this, [this, closeCallback] { OpenAtOnce(closeCallback); }},
                                                      std::move(onEndTransitionCallback));
}

void BaseWindow::CloseWindow(bool useTransition) {
    if (useTransition && transitionController) {
        CloseWindowWithTransition();
    } else {
        CloseWindow();
    }
}

void BaseWindow::CloseWindow() {
    if (!isOpened) return;
    // Cleared first: hiding can end a closing animation, which then asks for this close again.
    isOpened = false;
    canvas->SetActive(false);
    closeCallback();
    OnCloseWindow();
}

void BaseWindow::ToggleOpenWindow() {
    if (isOpened) {
        CloseWindow(UseTransition());
    } else {
        OpenWindow(nullptr, nullptr, UseTransition());
    }
}

void BaseWindow::RemoveAllListeners() {
    // Setting up first marks the window as initialized, so a later OnCreated or open does not
    // register the open channel again.
    Initialize();
    StopListeningToOpenChannel();
}

void BaseWindow::Initialize() {
    if (std::exchange(isInitialized, true)) return;
    if (openChannel) openChannel->RegisterListener({this, &BaseWindow::ToggleOpenWindow});
    if (closeButton) closeButton->onClick.AddListener({this, [this] { CloseWindow(true); }});
    OnInitialize();
}

void BaseWindow::DeInitialize() {
    StopListeningToOpenChannel();
    OnDeInitialize();
}

void BaseWindow::StopListeningToOpenChannel() {
    if (openChannel) openChannel->RemoveListener({this, &BaseWindow::ToggleOpenWindow});
}

void BaseWindow::OpenAtOnce(Engine::Callback<> newCloseCallback) {
    if (isOpened) return;
    // Needed for a window that is opened before OnCreated has run; otherwise it does nothing.
    Initialize();
    closeCallback = std::move(newCloseCallback);
    // Page 0 of 1 selects the single sheet, so the paper does not keep the look of the page last
    // shown.
    if (paperUI) paperUI->SetPage(0, 1);
    if (sendToTopUIBehaviour) sendToTopUIBehaviour->SendToTop();
    canvas->SetActive(true);
    // Set before the hook, so that a subclass can already close the window from OnOpenWindow.
    isOpened = true;
    OnOpenWindow();
}

void BaseWindow::CloseWindowWithTransition() {
    // CloseWindow is virtual, so an override also runs at the end of an animated close. If the
    // window was closed at once in the meantime, the base version returns early and the close
    // callback does not run twice.
    if (isOpened) transitionController->PlayCloseTransitionAnimation(nullptr, {this, [this] { CloseWindow(); }});
}

}  // namespace Kelmor
