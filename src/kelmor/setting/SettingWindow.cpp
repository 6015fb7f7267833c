/*
 * Opens, animates and closes the settings window, shows one tab at a time and, away from the title
 * screen, pauses the game while it is open. Button clicks arrive through the pairs in
 * ForEachButton, tab clicks through the callback given to the tab container. Closing has two
 * stages: CloseWindow resumes the game and stores the settings at once, then a timed routine ends
 * in OnResumeGame, which resets the animator and marks the window closed. Leaving for the title
 * screen skips the second stage and requests the scene instead.
 */
#include "kelmor/setting/SettingWindow.h"

#include "engine/animation/Animator.h"
#include "engine/reflect/Type.h"
#include "engine/ui/widgets/Button.h"
#include "kelmor/setting/GameSettingManager.h"
#include "kelmor/setting/tab/SettingTab.h"
#include "kelmor/setting/tab/TabButtonContainer.h"
#include "orvex/channel/VoidEventChannelSO.h"
#include "orvex/scene_management/SceneLoader.h"
#include "orvex/utility/Utils.h"

namespace Kelmor {
namespace {

constexpr const char* ANIM_IN = "isAnimIn";
constexpr const char* ANIM_OUT = "isAnimOut";
constexpr const char* POP_UP_IN = "isPopUpIn";
constexpr const char* POP_UP_OUT = "isPopUpOut";

}  // namespace

ENGINE_REGISTER(SettingWindow);

void SettingWindow::Describe(Engine::Type<SettingWindow>& type) {
    using Self = SettingWindow;
    type.Base<BaseWindow>()
        .Field("openButton", &Self::openButton)
        .Field("resumeButton", &Self::resumeButton)
        .Field("mainMenuButton", &Self::mainMenuButton)
        .Field("confirmToMenuButton", &Self::confirmToMenuButton)
        .Field("cancelToMenuButton", &Self::cancelToMenuButton)
        .Required("popUpConfirmQuit", &Self::popUpConfirmQuit)
        .Required("loadMenuChannel", &Self::loadMenuChannel)
        .Required("mainMenuSceneSO", &Self::mainMenuSceneSO)
        .Required("pauseGameChannel", &Self::pauseGameChannel)
        .Required("resumeGameChannel", &Self::resumeGameChannel)
        .Required("animator", &Self::animator)
        .Field("outAnimTime", &Self::outAnimTime)
        .Required("tabButtonContainer", &Self::tabButtonContainer)
        .Required("defaultSettingTab", &Self::defaultSettingTab)
        .Action("HidePopUpConfirmQuit", &Self::HidePopUpConfirmQuit);
}

// The guard drops a call while the window is shut or already animating out, so one closing stores
// the settings once and starts one routine. isOpened stays true until OnResumeGame, which is why
// closing is tested as well.
void SettingWindow::CloseWindow() {
    if (!isOpened || closing) return;
    if (!IsOnTitleScreen()) resumeGameChannel->RaiseEvent();
    animator->SetBool(ANIM_OUT, true);
    closeCallback();
    SaveSettings();
    OnCloseWindow();
    closing = StartRoutine(Orvex::Utils::WaitRoutine(outAnimTime, {this, &SettingWindow::OnResumeGame}));
}

void SettingWindow::SwitchSettingTab(SettingTab* settingTab) {
    // The old tab is hidden before the new one is shown, so picking the tab that is already active
    // ends with it visible. settingTab must not be null.
    if (activeSettingTab) activeSettingTab->HideTab();
    activeSettingTab = settingTab;
    activeSettingTab->ShowTab();
}

void SettingWindow::SaveSettings() {
    GameSettingManager::Instance()->SaveGeneralSettings();
    GameSettingManager::Instance()->SaveAudioSettings();
}

void SettingWindow::BackToMenu() {
    animator->SetBool(POP_UP_OUT, false);
    animator->SetBool(POP_UP_IN, true);
}

void SettingWindow::CancelToMenu() {
    animator->SetBool(POP_UP_IN, false);
    animator->SetBool(POP_UP_OUT, true);
}

// The window stays, and goes with its scene.
void SettingWindow::OnBackToMenu() {
    // CloseWindow is not part of this path, so storing the settings and ending the pause are done
    // here, ahead of the load request.
    SaveSettings();
    resumeGameChannel->RaiseEvent();
    loadMenuChannel->RaiseEvent({.scene = mainMenuSceneSO});
}

void SettingWindow::HidePopUpConfirmQuit() {
    popUpConfirmQuit->SetActive(false);
}

// OnInitialize and OnDeInitialize both go through this one table, so a listener is removed with
// the same object and handler it was added with. The buttons are optional, and an empty reference
// is skipped.
template <class Visit>
void SettingWindow::ForEachButton(Visit visit) {
    const auto bind = [&](const Engine::Ref<Engine::Button>& button, void (SettingWindow::*handler)()) {
        if (button) visit(*button, Engine::Callback<>(this, handler));
    };
    bind(resumeButton, &SettingWindow::CloseWindow);
    bind(mainMenuButton, &SettingWindow::BackToMenu);
    bind(openButton, &SettingWindow::Open);
    bind(confirmToMenuButton, &SettingWindow::OnBackToMenu);
    bind(cancelToMenuButton, &SettingWindow::CancelToMenu);
}

void SettingWindow::OnInitialize() {
    ForEachButton([](Engine::Button& button, const auto& handler) { button.onClick.AddListener(handler); });
    tabButtonContainer->SetTabButtonCallback({this, &SettingWindow::SwitchSettingTab});
}

void SettingWindow::OnDeInitialize() {
    ForEachButton([](Engine::Button& button, const auto& handler) { button.onClick.RemoveListener(handler); });
    if (tabButtonContainer) tabButtonContainer->ResetTabButtonCallback();
}

void SettingWindow::OnOpenWindow() {
    animator->SetBool(ANIM_IN, true);
    SwitchSettingTab(defaultSettingTab.Get());
    if (!IsOnTitleScreen()) pauseGameChannel->RaiseEvent();
}

void SettingWindow::OnResumeGame() {
    resumeGameChannel->RaiseEvent();
    // All four flags go back to false because OnOpenWindow sets only ANIM_IN; a leftover ANIM_OUT
    // would be true beside it on the next opening.
    for (const char* name : {ANIM_IN, ANIM_OUT, POP_UP_IN, POP_UP_OUT}) animator->SetBool(name, false);
    canvas->SetActive(false);
    isOpened = false;
}

bool SettingWindow::IsOnTitleScreen() const {
    return mainMenuSceneSO == Orvex::SceneLoader::CurrentLoadedScene();
}

}  // namespace Kelmor
