#include "kelmor/cheat_window/DayPickerWindow.h"

#include <fmt/format.h>

#include <utility>

#include "engine/localization/Localization.h"
#include "engine/reflect/Type.h"
#include "engine/ui/widgets/Button.h"
#include "engine/ui/widgets/Dropdown.h"
#include "engine/ui/widgets/Toggle.h"
#include "kelmor/gameplay/day/DaySO.h"
#include "orvex/save_system/database/DatabaseRegistrySO.h"

namespace Kelmor {

ENGINE_REGISTER(DayPickerWindow);

void DayPickerWindow::Describe(Engine::Type<DayPickerWindow>& type) {
    type.Base<BaseWindow>()
        .Required("dayDropdown", &DayPickerWindow::dayDropdown)
        .Required("showPrologToggle", &DayPickerWindow::showPrologToggle)
        .Required("startDayButton", &DayPickerWindow::startDayButton);
}

void DayPickerWindow::OpenWindow(StartCallback onStartDay) {
    OpenWindow();
    InitializeDropdownOptions();
    onStartDayCallback = std::move(onStartDay);
}

void DayPickerWindow::OnInitialize() {
    startDayButton->onClick.AddListener({this, &DayPickerWindow::StartDay});
}

void DayPickerWindow::OnCloseWindow() {
    dayDropdown->SetValue(0);
    showPrologToggle->SetOn(false);
}

void DayPickerWindow::InitializeDropdownOptions() {
    if (std::exchange(hasInitialized, true)) return;
    const size_t dayCount = Orvex::DatabaseRegistrySO::GetAssetList<DaySO>().size();
    const std::string& translated = Engine::Service<Engine::Localization>().Translate("Cheats/Day");
    const std::string_view format = translated.empty() ? std::string_view("Day {day}") : std::string_view(translated);
    std::vector<std::string> options;
    for (size_t day = 1; day <= dayCount; ++day)
        options.push_back(fmt::format(fmt::runtime(format), fmt::arg("day", day)));
    dayDropdown->SetOptions(std::move(options));
}

void DayPickerWindow::StartDay() const {
    onStartDayCallback(dayDropdown->Value() + 1, showPrologToggle->IsOn());
}

}  // namespace Kelmor
