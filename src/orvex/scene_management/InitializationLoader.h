#pragma once

#include "engine/scene/Component.h"

namespace Orvex {

class GameSceneDataSO;
class SceneLoadRequestEventChannelSO;

/// Loads the managers that stay for the whole run, asks their scene loader for the first menu, and leaves.
class InitializationLoader : public Engine::Component {
public:
    static void Describe(Engine::Type<InitializationLoader>& type);

protected:
    void OnStarted() override;

private:
    void LoadEventChannel();
    void LoadMainMenu();

    Engine::Ref<GameSceneDataSO> currentScene;
    Engine::Ref<GameSceneDataSO> managersScene;
    Engine::Ref<GameSceneDataSO> menuToLoad;
    Engine::Ref<SceneLoadRequestEventChannelSO> menuLoadChannel;
};

}  // namespace Orvex
