#pragma once

#include "engine/scene/Component.h"

namespace Engine {
class Button;
class Camera;
}  // namespace Engine

namespace Orvex {
class GameSceneDataSO;
class SceneDataEventChannelSO;
class SceneLoadRequestEventChannelSO;
}  // namespace Orvex

namespace Kelmor {

class CutsceneBaseEntry;
class CutsceneSO;
class MobileSkipCutscene;

/// Runs the cutscene scene: it makes the entry of the cutscene that the scene was loaded for, and has the scene
/// unloaded when that is over.
class CutsceneManager : public Engine::Component {
public:
    static void Describe(Engine::Type<CutsceneManager>& type);

    /// Unloads the cutscene, after the game-over window if an ending has asked for that through `GameOverHook`.
    void CloseCutscene();
    void SetActiveCloseButton(bool isActive);

protected:
    void OnCreated() override;
    void OnDestroyed() override;

private:
    void OnSceneReady(const Engine::Ref<Orvex::GameSceneDataSO>& gameScene);
    void PlayCutscene(CutsceneSO& cutscene);
    void DestroyEntries();
    void CreateEntry();
    void UnloadCutscene();

    Engine::Ref<Orvex::SceneDataEventChannelSO> sceneReadyChannel;
    Engine::Ref<Orvex::SceneLoadRequestEventChannelSO> unloadCutscene;
    Engine::Ref<Engine::Camera> cutsceneCamera;
    Engine::Ref<Engine::Button> closeButton;
    Engine::Ref<Engine::Object> parentFullscreen;
    Engine::Ref<Engine::Object> parentWithBackground;
    Engine::Ref<Engine::Object> parentRigAnimation;
    Engine::Ref<MobileSkipCutscene> mobileSkipCutscene;

    Engine::Ref<CutsceneSO> currentCutscene;
    Engine::Ref<CutsceneBaseEntry> cutsceneEntry;
};

}  // namespace Kelmor
