#pragma once

#include "kelmor/ui/window/BaseWindow.h"

namespace Engine {
class Dropdown;
class Toggle;
}  // namespace Engine

namespace Kelmor {

/// A cheat that asks on which day a new game is to start.
class DayPickerWindow : public BaseWindow {
public:
    /// Takes the day, from 1, and whether to show the prologue.
    using StartCallback = Engine::Callback<int, bool>;

    static void Describe(Engine::Type<DayPickerWindow>& type);

    using BaseWindow::OpenWindow;
    void OpenWindow(StartCallback onStartDay);

protected:
    void OnInitialize() override;
    void OnCloseWindow() override;

private:
    void InitializeDropdownOptions();
    void StartDay() const;

    Engine::Ref<Engine::Dropdown> dayDropdown;
    Engine::Ref<Engine::Toggle> showPrologToggle;
    Engine::Ref<Engine::Button> startDayButton;

    bool hasInitialized = false;
    StartCallback onStartDayCallback;
};

}  // namespace Kelmor
