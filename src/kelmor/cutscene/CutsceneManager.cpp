/*
 * Turns a loaded cutscene into a playing entry, and the end of it into a request to unload the
 * scene. The ready channel leads to `PlayCutscene`, which clears old entries and makes a new one.
 * The close button and the entry both end it through `CloseCutscene`, which goes on to
 * `UnloadCutscene` either directly or by way of the game-over window.
 */
#include "kelmor/cutscene/CutsceneManager.h"

#include "engine/reflect/Type.h"
#include "engine/render/Camera.h"
#include "engine/scene/Transform.h"
#include "engine/ui/widgets/Button.h"
#include "kelmor/cutscene/CutsceneBaseEntry.h"
#include "kelmor/cutscene/CutsceneSO.h"
#include "kelmor/cutscene/GameOverHook.h"
#include "kelmor/cutscene/skip/MobileSkipCutscene.h"
#include "orvex/scene_management/channel/SceneDataEventChannelSO.h"
#include "orvex/scene_management/channel/SceneLoadRequestEventChannelSO.h"

namespace Kelmor {

ENGINE_REGISTER(CutsceneManager);

void CutsceneManager::Describe(Engine::Type<CutsceneManager>& type) {
    using Self = CutsceneManager;
    type.Required("sceneReadyChannel", &Self::sceneReadyChannel)
        .Required("unloadCutscene", &Self::unloadCutscene)
        .Required("cutsceneCamera", &Self::cutsceneCamera)
        .Required("closeButton", &Self::closeButton)
        .Required("parentFullscreen", &Self::parentFullscreen)
        .Required("parentWithBackground", &Self::parentWithBackground)
        .Required("parentRigAnimation", &Self::parentRigAnimation)
        .Required("mobileSkipCutscene", &Self::mobileSkipCutscene)
        .Action("UnloadCutscene", &Self::UnloadCutscene);
}

void CutsceneManager::OnCreated() {
    sceneReadyChannel->RegisterListener({this, &CutsceneManager::OnSceneReady});
    closeButton->onClick.AddListener({this, &CutsceneManager::CloseCutscene});
}

void CutsceneManager::OnDestroyed() {
    sceneReadyChannel->RemoveListener({this, &CutsceneManager::OnSceneReady});
    // The hook is a service and outlives this scene. Left set, it would bring up the game-over
    // window after the next cutscene too.
    GameOverHook::Current() = {};
}

void CutsceneManager::OnSceneReady(const Engine::Ref<Orvex::GameSceneDataSO>& gameScene) {
    // The cast gives null for another kind of scene, which is then ignored.
    if (auto* cutscene = dynamic_cast<CutsceneSO*>(gameScene.Get())) PlayCutscene(*cutscene);
}

void CutsceneManager::PlayCutscene(CutsceneSO& cutscene) {
    DestroyEntries();
    // This must come before the entry plays, since an entry may show the button straight away, as
    // `CutsceneBookEntry` does when nothing is being typed. Hiding it afterwards would undo that.
    SetActiveCloseButton(false);
    currentCutscene = &cutscene;
    CreateEntry();
    cutsceneEntry->PlayCutscene(this, cutscene);

    closeButton->GetObject().MoveToFront();
    // The cutscene's own camera stays on only if it is the main one, and gives way where another
    // camera has that role.
    cutsceneCamera->GetObject().SetActive(cutsceneCamera.Get() == Engine::Camera::Main());
    mobileSkipCutscene->Enable(cutsceneEntry);
}

// Only its own: a conversation in the scene below may have one as its background.
void CutsceneManager::DestroyEntries() {
    for (const auto& parent : {parentFullscreen, parentWithBackground, parentRigAnimation}) {
        for (auto* entry : parent->GetComponentsInChildren<CutsceneBaseEntry>(Engine::Search::IncludeInactive)) {
            entry->GetObject().Destroy();
        }
    }
}

void CutsceneManager::CreateEntry() {
    const auto& prefab = currentCutscene->cutscenePrefab;
    switch (currentCutscene->cutsceneType) {
        case CutsceneSO::Type::Fullscreen: cutsceneEntry = &prefab.Instantiate(parentFullscreen.Get()); break;
        case CutsceneSO::Type::Object:
            cutsceneEntry = &prefab.Instantiate(parentRigAnimation.Get());
            // Places the entry at its parent's origin, whatever position the prefab was saved
            // with.
            cutsceneEntry->GetTransform().SetLocalPosition({0, 0});
            break;
        case CutsceneSO::Type::Book:
        case CutsceneSO::Type::TV:
        case CutsceneSO::Type::Video: cutsceneEntry = &prefab.Instantiate(parentWithBackground.Get()); break;
    }
}

void CutsceneManager::SetActiveCloseButton(bool isActive) {
    closeButton->GetObject().SetActive(isActive);
}

void CutsceneManager::CloseCutscene() {
    // Until a cutscene has been played there is no entry either, so this also guards the use of
    // `cutsceneEntry` in `UnloadCutscene`.
    if (!currentCutscene) return;
    const GameOverHook& hook = GameOverHook::Current();
    // Both parts are needed: the flag without a callback unloads at once. With both, the cutscene
    // stays loaded until the receiver calls the operation it is given.
    if (hook.showGameOverWindow && hook.onShowGameOverWindow) {
        hook.onShowGameOverWindow({this, &CutsceneManager::UnloadCutscene});
    } else {
        UnloadCutscene();
    }
}

void CutsceneManager::UnloadCutscene() {
    if (!currentCutscene) return;
    // The entry is asked for its callback now, while it still exists; the callback itself travels
    // with the request.
    unloadCutscene->RaiseEvent({.scene = currentCutscene, .callback = cutsceneEntry->OnUnloadCutscene()});
}

}  // namespace Kelmor
