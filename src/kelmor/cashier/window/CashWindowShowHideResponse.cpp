/*
 * Applies one bool, from a channel or a wired action, to the opacity, interaction and ray blocking
 * of a list of canvas groups, which keep the state they were given until the first call.
 */
#include "kelmor/cashier/window/CashWindowShowHideResponse.h"

#include "engine/reflect/Type.h"
#include "engine/render/CanvasGroup.h"
#include "orvex/channel/BoolEventChannelSO.h"

namespace Kelmor {

ENGINE_REGISTER(CashWindowShowHideResponse);

void CashWindowShowHideResponse::Describe(Engine::Type<CashWindowShowHideResponse>& type) {
    type.Required("canvasToShowHide", &CashWindowShowHideResponse::canvasToShowHide)
        .Required("showHideChannel", &CashWindowShowHideResponse::showHideChannel)
        .Field("solidAlpha", &CashWindowShowHideResponse::solidAlpha)
        .Field("transparentAlpha", &CashWindowShowHideResponse::transparentAlpha)
        .Field("ignoreRaycastOnTransparent", &CashWindowShowHideResponse::ignoreRaycastOnTransparent)
        .Action("ToggleTransparent", &CashWindowShowHideResponse::ToggleTransparent);
}

void CashWindowShowHideResponse::ToggleTransparent(bool isShow) const {
    for (const auto& group : canvasToShowHide) {
        group->SetAlpha(isShow ? solidAlpha : transparentAlpha);
        group->SetInteractable(isShow);
        // With the default settings, false gives alpha 0 and lets clicks through to what lies
        // below. With ignoreRaycastOnTransparent off, the faded group still catches those clicks,
        // though it cannot be used itself.
        group->SetBlocksRaycasts(isShow || !ignoreRaycastOnTransparent);
    }
}

void CashWindowShowHideResponse::OnCreated() {
    showHideChannel->RegisterListener({this, &CashWindowShowHideResponse::ToggleTransparent});
}

void CashWindowShowHideResponse::OnDestroyed() {
    showHideChannel->RemoveListener({this, &CashWindowShowHideResponse::ToggleTransparent});
}

}  // namespace Kelmor
