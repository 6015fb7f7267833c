/*
 * Passes one callback to a wired list of tab buttons, and clears their callbacks again.
 */
#include "kelmor/setting/tab/TabButtonContainer.h"

#include "engine/reflect/Type.h"
#include "kelmor/setting/tab/TabButton.h"

namespace Kelmor {

ENGINE_REGISTER(TabButtonContainer);

void TabButtonContainer::Describe(Engine::Type<TabButtonContainer>& type) {
    type.Field("tabButtons", &TabButtonContainer::tabButtons);
}

void TabButtonContainer::SetTabButtonCallback(const Engine::Callback<SettingTab*>& callback) const {
    for (const auto& tabButton : tabButtons) tabButton->SetButtonCallback(callback);
}

// Setting only adds, so replacing a callback takes this first. It also drops callbacks that others
// gave the buttons.
void TabButtonContainer::ResetTabButtonCallback() const {
    for (const auto& tabButton : tabButtons) {
        if (tabButton) tabButton->ResetButtonCallback();
    }
}

}  // namespace Kelmor
