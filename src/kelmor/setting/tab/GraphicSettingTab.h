#pragma once

#include "engine/platform/DisplayMode.h"
#include "kelmor/setting/tab/SettingTab.h"

namespace Kelmor {

/// The resolution, the screen mode and the frame-rate limit.
class GraphicSettingTab : public SettingTab {
public:
    static void Describe(Engine::Type<GraphicSettingTab>& type);

protected:
    void OnCreated() override;
    void OnDestroyed() override;
    void OnShowTab() override;

private:
    /// Fills the two lists whose options are translated.
    void UpdateDropdownOptions() const;
    void SelectCurrentModeAndLimit() const;
    void ApplyModifiedScreen() const;

    // What the dropdowns call.
    void SetResolutionValue(int index);
    void SetScreenModeValue(int index);
    void SetFpsLimitValue(int index) const;

    Engine::Ref<Engine::Dropdown> resolutionDropdown;
    Engine::Ref<Engine::Dropdown> screenModeDropdown;
    Engine::Ref<Engine::Dropdown> fpsLimitDropdown;

    std::vector<Engine::DisplayMode> supportedResolution;  // As listed. The window may move to another display.
    Engine::DisplayMode modifiedResolution;
    Engine::ScreenMode modifiedScreenMode = Engine::ScreenMode::Windowed;
};

}  // namespace Kelmor
