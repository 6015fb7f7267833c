#pragma once

#include "engine/scene/Component.h"

namespace Orvex {

class GameSceneDataSO;

/// Lives in the first scene, which is small so that something shows at once, and hands over to the initialisation
/// scene.
class PreinitializationLoader : public Engine::Component {
public:
    static void Describe(Engine::Type<PreinitializationLoader>& type);

protected:
    void OnStarted() override;

private:
    void LoadInitialization();
    void UnloadPreinitialization();

    Engine::Ref<GameSceneDataSO> currentScene;
    Engine::Ref<GameSceneDataSO> initializationScene;
    float delay = 0.5f;  // seconds
};

}  // namespace Orvex
