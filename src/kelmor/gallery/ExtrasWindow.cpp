/*
 * Opens the gallery on cutscenes or pamphlets, or requests the credits as a scene load. The
 * credits are chosen at each click from a list of conditional branches, and the menu's canvas
 * group stays locked from the request until one of its callbacks runs.
 */
#include "kelmor/gallery/ExtrasWindow.h"

#include "engine/reflect/Type.h"
#include "engine/render/CanvasGroup.h"
#include "engine/ui/widgets/Button.h"
#include "kelmor/credits/CreditsDataSO.h"
#include "kelmor/gallery/GalleryWindow.h"
#include "orvex/scene_management/channel/SceneLoadRequestEventChannelSO.h"
#include "orvex/ui/EventSystemUtils.h"
#include "orvex/utility/DebugManager.h"

namespace Kelmor {

ENGINE_REGISTER(ExtrasWindow);

void ExtrasWindow::Describe(Engine::Type<ExtrasWindow>& type) {
    using Self = ExtrasWindow;
    type.Base<BaseWindow>()
        .Required("cutsceneButton", &Self::cutsceneButton)
        .Required("pamphletButton", &Self::pamphletButton)
        .Required("creditsButton", &Self::creditsButton)
        .Required("canvasGroup", &Self::canvasGroup)
        .Required("galleryWindow", &Self::galleryWindow)
        .Required("cutsceneLoadRequestChannel", &Self::cutsceneLoadRequestChannel)
        .Field("creditsList", &Self::creditsList);
}

void ExtrasWindow::OnInitialize() {
    using GalleryType = GallerySO::GalleryType;
    cutsceneButton->onClick.AddListener({this, [this] { galleryWindow->OpenWindow(GalleryType::Cutscene); }});
    pamphletButton->onClick.AddListener({this, [this] { galleryWindow->OpenWindow(GalleryType::Pamphlet); }});
    creditsButton->onClick.AddListener({this, &ExtrasWindow::OpenCredits});
}

void ExtrasWindow::OpenCredits() {
    CreditsDataSO* credits = GetCreditsSO();
    // Leaves before the input is locked, so the menu stays usable when there is nothing to load.
    if (!credits) return Orvex::DebugManager::LogWarning("None of the credits' conditions hold.", this);

    canvasGroup->SetInteractable(false);
    Orvex::EventSystemUtils::UnselectFromEventSystem(&creditsButton->GetObject());
    // One callback serves both outcomes. If a dropped request did not run it too, the menu would
    // stay locked.
    const Engine::Callback<> takeInput{this, [this] { canvasGroup->SetInteractable(true); }};
    cutsceneLoadRequestChannel->RaiseEvent({.scene = credits, .callback = takeInput, .onDropped = takeInput});
}

CreditsDataSO* ExtrasWindow::GetCreditsSO() const {
    // Order matters: if the second and third branches both match, the second wins, so a branch
    // without conditions belongs last.
    for (const auto& branch : creditsList) {
        if (branch.IsConditionMatch()) return branch.GetValue().Get();
    }
    return nullptr;
}

}  // namespace Kelmor
