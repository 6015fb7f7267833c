#pragma once

#include "kelmor/ui/window/BaseWindow.h"

namespace Engine {
class Animator;
}  // namespace Engine

namespace Orvex {
class GameSceneDataSO;
class SceneLoadRequestEventChannelSO;
class VoidEventChannelSO;
}  // namespace Orvex

namespace Kelmor {

class SettingTab;
class TabButtonContainer;

/// The settings, one tab at a time. During play it is also the pause menu, with a way back to the title screen. There
/// is no cancel: a change takes effect at once, and is stored on leaving.
class SettingWindow : public BaseWindow {
public:
    static void Describe(Engine::Type<SettingWindow>& type);

    using BaseWindow::CloseWindow;
    /// The game goes on at once, and the window counts as open until it has animated out.
    void CloseWindow() override;
    void SwitchSettingTab(SettingTab* settingTab);
    static void SaveSettings();

    // The return to the title screen: the question, and its two answers.
    void BackToMenu();
    void CancelToMenu();
    void OnBackToMenu();
    void HidePopUpConfirmQuit();

protected:
    void OnInitialize() override;
    void OnDeInitialize() override;
    void OnOpenWindow() override;

private:
    /// Calls `visit` with each button and the handler that belongs on it.
    template <class Visit>
    void ForEachButton(Visit visit);
    void Open() { OpenWindow(); }
    void OnResumeGame();
    bool IsOnTitleScreen() const;

    Engine::Ref<Engine::Button> openButton;
    Engine::Ref<Engine::Button> resumeButton;
    Engine::Ref<Engine::Button> mainMenuButton;
    Engine::Ref<Engine::Button> confirmToMenuButton;
    Engine::Ref<Engine::Button> cancelToMenuButton;
    Engine::Ref<Engine::Object> popUpConfirmQuit;
    Engine::Ref<Orvex::SceneLoadRequestEventChannelSO> loadMenuChannel;
    Engine::Ref<Orvex::GameSceneDataSO> mainMenuSceneSO;
    Engine::Ref<Orvex::VoidEventChannelSO> pauseGameChannel;
    Engine::Ref<Orvex::VoidEventChannelSO> resumeGameChannel;
    Engine::Ref<Engine::Animator> animator;
    float outAnimTime = 0;  // seconds
    Engine::Ref<TabButtonContainer> tabButtonContainer;
    Engine::Ref<SettingTab> defaultSettingTab;

    Engine::Ref<SettingTab> activeSettingTab;
    Engine::RoutineHandle closing;
};

}  // namespace Kelmor
