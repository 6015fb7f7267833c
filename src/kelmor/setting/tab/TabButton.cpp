/*
 * Turns a click on a widget into a request that carries one settings tab. Nothing here shows or
 * hides that tab; the callbacks added from outside decide what happens.
 */
#include "kelmor/setting/tab/TabButton.h"

#include "engine/core/Application.h"
#include "engine/platform/Screen.h"
#include "engine/reflect/Type.h"
#include "engine/ui/widgets/Button.h"
#include "kelmor/setting/tab/SettingTab.h"

namespace Kelmor {

ENGINE_REGISTER(TabButton);

void TabButton::Describe(Engine::Type<TabButton>& type) {
    type.Required("button", &TabButton::button)
        .Required("associateSettingTab", &TabButton::associateSettingTab)
        .Field("disableOnMobile", &TabButton::disableOnMobile);
}

void TabButton::OnCreated() {
    button->onClick.AddListener({this, &TabButton::OnClickHandler});
    // Takes the whole object out of use, not only its click.
    if (disableOnMobile && Engine::Service<Engine::Screen>().IsMobile()) GetObject().SetActive(false);
}

void TabButton::OnClickHandler() const {
    onClickCallback.Raise(associateSettingTab.Get());
}

}  // namespace Kelmor
