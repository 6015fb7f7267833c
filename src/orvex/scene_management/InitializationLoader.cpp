/*
 * Loads the managers scene and, once it is there, unloads its own scene and asks for the menu over
 * the load channel. The order matters: the request only reaches listeners that exist by then, and
 * the scene loader comes with the managers.
 */
#include "orvex/scene_management/InitializationLoader.h"

#include "engine/reflect/Type.h"
#include "engine/scene/Scenes.h"
#include "orvex/scene_management/channel/SceneLoadRequestEventChannelSO.h"
#include "orvex/utility/DebugManager.h"

namespace Orvex {

ENGINE_REGISTER(InitializationLoader);

void InitializationLoader::Describe(Engine::Type<InitializationLoader>& type) {
    type.Required("currentScene", &InitializationLoader::currentScene)
        .Required("managersScene", &InitializationLoader::managersScene)
        .Required("menuToLoad", &InitializationLoader::menuToLoad)
        .Required("menuLoadChannel", &InitializationLoader::menuLoadChannel);
}

void InitializationLoader::OnStarted() {
    Engine::AllScenes().Load(managersScene->AssetPath(), {this, &InitializationLoader::LoadEventChannel});
}

void InitializationLoader::LoadEventChannel() {
    DebugManager::Log(fmt::format("menu load channel listener count {}", menuLoadChannel->OnLoadingRequested.Count()));
    LoadMainMenu();
}

void InitializationLoader::LoadMainMenu() {
    // This scene was never SceneLoader's current scene, so loading the menu would not unload it as
    // the previous one.
    Engine::AllScenes().Unload(currentScene->AssetPath());
    menuLoadChannel->LoadScene(menuToLoad.Get());
}

}  // namespace Orvex
