/*
 * Waits for a short delay, loads the initialisation scene and then unloads its own.
 */
#include "orvex/scene_management/PreinitializationLoader.h"

#include "engine/reflect/Type.h"
#include "engine/scene/Scenes.h"
#include "orvex/scene_management/GameSceneDataSO.h"
#include "orvex/utility/Utils.h"

namespace Orvex {

ENGINE_REGISTER(PreinitializationLoader);

void PreinitializationLoader::Describe(Engine::Type<PreinitializationLoader>& type) {
    type.Required("currentScene", &PreinitializationLoader::currentScene)
        .Required("initializationScene", &PreinitializationLoader::initializationScene)
        .Field("delay", &PreinitializationLoader::delay);
}

void PreinitializationLoader::OnStarted() {
    StartRoutine(Utils::WaitRoutine(delay, {this, &PreinitializationLoader::LoadInitialization}));
}

void PreinitializationLoader::LoadInitialization() {
    // The unload waits for the load to report back, so that some scene is loaded throughout;
    // unloading first would also take away this component, to which the callback belongs.
    Engine::AllScenes().Load(initializationScene->AssetPath(),
                             {this, &PreinitializationLoader::UnloadPreinitialization});
}

void PreinitializationLoader::UnloadPreinitialization() {
    Engine::AllScenes().Unload(currentScene->AssetPath());
}

}  // namespace Orvex
