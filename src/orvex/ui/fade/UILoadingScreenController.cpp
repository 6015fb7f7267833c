/*
 * Shows and hides a loading panel on requests from two channels, one with the background and one
 * without. Showing activates the panel at once but moves this object to the front only after a
 * delay, run as a routine. Hiding undoes both, directly or at the end of a fade out. Since a new
 * request may arrive during that fade, showing and hiding both cancel it and restore full alpha.
 */
#include "orvex/ui/fade/UILoadingScreenController.h"

#include "engine/core/Application.h"
#include "engine/reflect/Type.h"
#include "engine/render/Renderer.h"
#include "orvex/channel/BoolEventChannelSO.h"
#include "orvex/ui/fade/CanvasFadeController.h"
#include "orvex/utility/Utils.h"

namespace Orvex {

ENGINE_REGISTER(UILoadingScreenController);

void UILoadingScreenController::Describe(Engine::Type<UILoadingScreenController>& type) {
    type.Required("loadingScreenChannelSO", &UILoadingScreenController::loadingScreenChannelSO)
        .Required("loadingScreenWithoutBackgroundChannelSO",
                  &UILoadingScreenController::loadingScreenWithoutBackgroundChannelSO)
        .Required("loadingScreen", &UILoadingScreenController::loadingScreen)
        .Required("backgroundLoadingScreen", &UILoadingScreenController::backgroundLoadingScreen)
        .Field("minimalTimeToShowLoadingScreen", &UILoadingScreenController::minimalTimeToShowLoadingScreen)
        .Field("fadeOutWhenDisable", &UILoadingScreenController::fadeOutWhenDisable)
        .Field("fadeOutDuration", &UILoadingScreenController::fadeOutDuration)
        .Required("canvasFadeController", &UILoadingScreenController::canvasFadeController);
}

void UILoadingScreenController::OnEnabled() {
    loadingScreenChannelSO->RegisterListener({this, &UILoadingScreenController::DisplayLoading});
    loadingScreenWithoutBackgroundChannelSO->RegisterListener(
        {this, &UILoadingScreenController::DisplayLoadingWithoutBackground});
}

void UILoadingScreenController::OnDisabled() {
    loadingScreenChannelSO->RemoveListener({this, &UILoadingScreenController::DisplayLoading});
    loadingScreenWithoutBackgroundChannelSO->RemoveListener(
        {this, &UILoadingScreenController::DisplayLoadingWithoutBackground});
}

void UILoadingScreenController::DisplayLoading(bool showLoading) {
    backgroundLoadingScreen->SetActive(true);
    // Hides without a fade, whatever `fadeOutWhenDisable` says.
    showLoading ? ShowLoadingIndicator() : HideLoadingIndicator();
}

void UILoadingScreenController::DisplayLoadingWithoutBackground(bool showLoading) {
    backgroundLoadingScreen->SetActive(false);
    if (showLoading) {
        ShowLoadingIndicator();
    } else if (fadeOutWhenDisable && loadingScreen->IsActive()) {
        // The panel stays active during the fade, and the completion callback hides it. An
        // inactive panel has nothing to fade and takes the other branch.
        canvasFadeController->FadeOut(fadeOutDuration, {this, &UILoadingScreenController::HideLoadingIndicator});
    } else {
        HideLoadingIndicator();
    }
}

void UILoadingScreenController::ShowLoadingIndicator() {
    // Drops a fade out still in progress along with its callback, which would otherwise hide the
    // panel just asked for.
    CancelFadeOut();
    loadingScreen->SetActive(true);
    // Repeated requests do not restart the wait: with 0.5 seconds, requests at 0 and 0.3 still
    // bring the panel forward at 0.5.
    if (showLoadingRoutine) return;
    showLoadingRoutine =
        StartRoutine(Utils::WaitRoutine(minimalTimeToShowLoadingScreen, {&GetObject(), &Engine::Object::MoveToFront}));
}

void UILoadingScreenController::HideLoadingIndicator() {
    loadingScreen->SetActive(false);
    // If loading ends after 0.2 seconds, the pending move to the front must not happen later.
    showLoadingRoutine.Stop();
    GetObject().MoveToBack();
    CancelFadeOut();
    // It may be called for at any moment, as the saving indicator is, and its pages are few: they stay ready.
    Engine::Service<Engine::Renderer>().Prepare(*loadingScreen);
}

void UILoadingScreenController::CancelFadeOut() const {
    canvasFadeController->CancelFades();
    // Cancelling leaves the alpha where it stood, say 0.4; a fade of no duration sets it to 1
    // within the call.
    canvasFadeController->FadeIn(0);
}

}  // namespace Orvex
