/*
 * Offers a dropdown with one option for each DaySO asset and hands the picked day, with the state
 * of the prologue toggle, to the caller's callback. Opening it with a callback fills the options
 * and stores the callback; StartDay just reports the choice and leaves closing the window to the
 * receiver.
 */
#include "kelmor/cheat_window/DayPickerWindow.h"

#include <string>
#include <utility>

#include "engine/reflect/Type.h"
#include "engine/ui/widgets/Button.h"
#include "engine/ui/widgets/Dropdown.h"
#include "engine/ui/widgets/Toggle.h"
#include "kelmor/gameplay/day/DaySO.h"
#include "orvex/localization/LocTextHelper.h"
#include "orvex/save_system/database/DatabaseRegistrySO.h"
#include "orvex/utility/TextUtils.h"

namespace Kelmor {

ENGINE_REGISTER(DayPickerWindow);

void DayPickerWindow::Describe(Engine::Type<DayPickerWindow>& type) {
    type.Base<BaseWindow>()
        .Required("dayDropdown", &DayPickerWindow::dayDropdown)
        .Required("showPrologToggle", &DayPickerWindow::showPrologToggle)
        .Required("startDayButton", &DayPickerWindow::startDayButton);
}

void DayPickerWindow::OpenWindow(StartCallback onStartDay) {
    // This is the base class's overload, visible here through the using declaration in the class;
    // without that, the overload with a callback would hide it.
    OpenWindow();
    InitializeDropdownOptions();
    onStartDayCallback = std::move(onStartDay);
}

void DayPickerWindow::OnInitialize() {
    startDayButton->onClick.AddListener({this, &DayPickerWindow::StartDay});
}

void DayPickerWindow::OnCloseWindow() {
    // Index 0 is day 1, so a choice does not carry over to the next opening.
    dayDropdown->SetValue(0);
    showPrologToggle->SetOn(false);
}

void DayPickerWindow::InitializeDropdownOptions() {
    if (std::exchange(hasInitialized, true)) return;
    const size_t dayCount = Orvex::DatabaseRegistrySO::GetAssetList<DaySO>().size();
    const std::string format = Orvex::LocTextHelper("Cheats/Day").Text();
    std::vector<std::string> options;
    // With three assets the options are days 1 to 3, at indices 0 to 2.
    for (size_t day = 1; day <= dayCount; ++day)
        options.push_back(Orvex::TextUtils::Replace(format, "{day}", std::to_string(day)));
    dayDropdown->SetOptions(std::move(options));
}

void DayPickerWindow::StartDay() const {
    // Turns the index back into a day: option 2 reports day 3.
    onStartDayCallback(dayDropdown->Value() + 1, showPrologToggle->IsOn());
}

}  // namespace Kelmor
