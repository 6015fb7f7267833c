/*
 * Turns a click on the confiscate button into a raise of a channel. The panel moves no item itself
 * and does not close itself here; both are left to whoever listens.
 */
#include "kelmor/contraband/ConfiscatePanelWindow.h"

#include "engine/reflect/Type.h"
#include "engine/ui/widgets/Button.h"
#include "orvex/channel/BaseEventChannelSO.h"

namespace Kelmor {

ENGINE_REGISTER(ConfiscatePanelWindow);

void ConfiscatePanelWindow::Describe(Engine::Type<ConfiscatePanelWindow>& type) {
    type.Base<BaseWindow>()
        .Required("confiscateButton", &ConfiscatePanelWindow::confiscateButton)
        .Required("onClickConfiscateTrunkItemChannel", &ConfiscatePanelWindow::onClickConfiscateTrunkItemChannel);
}

void ConfiscatePanelWindow::OnInitialize() {
    // `ConfiscateItem` is public, so other code can cause the same raise without a click.
    confiscateButton->onClick.AddListener({this, &ConfiscatePanelWindow::ConfiscateItem});
}

void ConfiscatePanelWindow::ConfiscateItem() {
    onClickConfiscateTrunkItemChannel->RaiseEvent();
}

}  // namespace Kelmor
