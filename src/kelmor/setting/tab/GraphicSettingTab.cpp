/*
 * Lets the player pick the resolution, screen mode and frame-rate limit, and passes each pick at
 * once to the settings manager. The resolution and mode are kept as a pair, since ApplyResolution
 * needs both when either changes. OnShowTab reloads that pair and the supported list, so it has to
 * run before a handler uses them. The translated lists are built on creation and rebuilt on each
 * language change.
 */
#include "kelmor/setting/tab/GraphicSettingTab.h"

#include <fmt/format.h>

#include "engine/core/Application.h"
#include "engine/localization/Localization.h"
#include "engine/platform/Screen.h"
#include "engine/reflect/Type.h"
#include "kelmor/setting/GameSettingManager.h"

namespace Kelmor {
namespace {

using namespace Engine;

std::string GetResolutionName(const DisplayMode& resolution) {
    return fmt::format("{} x {} ({} Hz)", resolution.width, resolution.height, resolution.refreshRate);
}

// Windowed and BorderlessFullScreen have names of their own, and any other mode is called
// Fullscreen. GetScreenModeName adds the prefix, so Windowed is looked up as Settings/Windowed.
std::string GetScreenModeNameKey(ScreenMode mode) {
    if (mode == ScreenMode::Windowed) return "Windowed";
    return mode == ScreenMode::BorderlessFullScreen ? "Borderless" : "Fullscreen";
}

std::string GetScreenModeName(ScreenMode mode) {
    return Service<Localization>().Translate("Settings/" + GetScreenModeNameKey(mode));
}

// Zero and below read as no limit, so -1 gives the translated text and 60 gives "60 FPS".
std::string GetFpsLimitName(int fps) {
    return fps > 0 ? fmt::format("{} FPS", fps) : Service<Localization>().Translate("Settings/No Limit");
}

DisplayMode ResolutionOnScreen() {
    const Screen& screen = Service<Screen>();
    return {RoundToInt(screen.Size().x), RoundToInt(screen.Size().y), screen.CurrentDisplayMode().refreshRate};
}

}  // namespace

ENGINE_REGISTER(GraphicSettingTab);

void GraphicSettingTab::Describe(Type<GraphicSettingTab>& type) {
    type.Base<SettingTab>()
        .Required("resolutionDropdown", &GraphicSettingTab::resolutionDropdown)
        .Required("screenModeDropdown", &GraphicSettingTab::screenModeDropdown)
        .Required("fpsLimitDropdown", &GraphicSettingTab::fpsLimitDropdown);
}

void GraphicSettingTab::OnCreated() {
    resolutionDropdown->onValueChanged.AddListener({this, &GraphicSettingTab::SetResolutionValue});
    screenModeDropdown->onValueChanged.AddListener({this, &GraphicSettingTab::SetScreenModeValue});
    fpsLimitDropdown->onValueChanged.AddListener({this, &GraphicSettingTab::SetFpsLimitValue});
    UpdateDropdownOptions();
    Service<Localization>().onLanguageChanged.Add({this, &GraphicSettingTab::UpdateDropdownOptions});
}

void GraphicSettingTab::OnDestroyed() {
    Service<Localization>().onLanguageChanged.Remove({this, &GraphicSettingTab::UpdateDropdownOptions});
}

void GraphicSettingTab::OnShowTab() {
    supportedResolution = GameSettingManager::GetSupportedResolution();
    modifiedScreenMode = GameSettingManager::CurrentScreenMode();
    modifiedResolution = GameSettingManager::CurrentResolution();
    // None has been chosen yet, or it was on another display.
    if (OptionOf(supportedResolution, modifiedResolution) == Dropdown::NO_OPTION) {
        // An all-zero choice is not in the list, so the tab starts from the screen's present size.
        // If the player then changes only the mode, that size is applied with it and not 0 x 0.
        modifiedResolution = ResolutionOnScreen();
    }

    SetDropdownOption(*resolutionDropdown, supportedResolution, GetResolutionName);
    // For a 1000 x 700 window that is not in the list, this selects no option, and the caption set
    // next still names that size and its refresh rate.
    resolutionDropdown->SetValueSilently(OptionOf(supportedResolution, modifiedResolution));
    resolutionDropdown->SetCaption(GetResolutionName(modifiedResolution));  // A window may be of any size.
    SelectCurrentModeAndLimit();
}

// Named also when the content does not offer it.
void GraphicSettingTab::UpdateDropdownOptions() const {
    SetDropdownOption(*screenModeDropdown, Settings().screenModeArr, GetScreenModeName);
    SetDropdownOption(*fpsLimitDropdown, Settings().fpsLimitList, GetFpsLimitName);
    // The selection follows the refill, because an index has meaning only against the options now
    // in the dropdown.
    SelectCurrentModeAndLimit();
    screenModeDropdown->SetCaption(GetScreenModeName(GameSettingManager::CurrentScreenMode()));
    fpsLimitDropdown->SetCaption(GetFpsLimitName(GameSettingManager::FpsLimit()));
}

void GraphicSettingTab::SelectCurrentModeAndLimit() const {
    screenModeDropdown->SetValueSilently(OptionOf(Settings().screenModeArr, GameSettingManager::CurrentScreenMode()));
    fpsLimitDropdown->SetValueSilently(OptionOf(Settings().fpsLimitList, GameSettingManager::FpsLimit()));
}

void GraphicSettingTab::ApplyModifiedScreen() const {
    Settings().ApplyResolution(modifiedResolution.width, modifiedResolution.height, modifiedScreenMode,
                               modifiedResolution.refreshRate);
}

void GraphicSettingTab::SetResolutionValue(int index) {
    // The index fits this stored list because OnShowTab filled the dropdown from it. A freshly
    // fetched list could differ if the window has moved to another display since.
    modifiedResolution = supportedResolution.at(index);
    ApplyModifiedScreen();
}

void GraphicSettingTab::SetScreenModeValue(int index) {
    modifiedScreenMode = Settings().screenModeArr.at(index);
    ApplyModifiedScreen();
}

// Goes straight to the manager, as the limit is not part of what ApplyResolution takes.
void GraphicSettingTab::SetFpsLimitValue(int index) const {
    GameSettingManager::SetFpsLimit(Settings().fpsLimitList.at(index));
}

}  // namespace Kelmor
