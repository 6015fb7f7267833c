/*
 * Switches one settings page on or off and lets the derived page react through a hook. The object
 * changes its active state first, so OnShowTab runs on an active page and OnHideTab on an inactive
 * one. The wired mobile event follows the show hook.
 */
#include "kelmor/setting/tab/SettingTab.h"

#include "engine/core/Application.h"
#include "engine/platform/Screen.h"
#include "engine/reflect/Type.h"
#include "engine/text/Text.h"
#include "kelmor/setting/GameSettingManager.h"

namespace Kelmor {

void SettingTab::Describe(Engine::Type<SettingTab>& type) {
    type.Field("onMobileAppilication", &SettingTab::onMobileAppilication);
}

void SettingTab::ShowTab() {
    GetObject().SetActive(true);
    OnShowTab();
    if (Engine::Service<Engine::Screen>().IsMobile()) onMobileAppilication.Invoke();
}

void SettingTab::HideTab() {
    GetObject().SetActive(false);
    OnHideTab();
}

GameSettingManager& SettingTab::Settings() {
    return *GameSettingManager::Instance();
}

void SettingTab::ShowWholeNumber(Engine::Text& text, float value) {
    text.SetText(std::to_string(Engine::RoundToInt(value)));
}

}  // namespace Kelmor
