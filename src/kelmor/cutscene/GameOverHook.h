#pragma once

#include "engine/core/Application.h"
#include "engine/core/Callback.h"

namespace Kelmor {

/// How an ending tells the cutscene that it is about to load to finish with the game-over window. Both are cleared
/// when the cutscene's scene goes.
struct GameOverHook {
    static GameOverHook& Current() { return Engine::Service<GameOverHook>(); }

    bool showGameOverWindow = false;
    /// Called in place of unloading the cutscene, with the operation that unloads it.
    Engine::Callback<Engine::Callback<>> onShowGameOverWindow;
};

}  // namespace Kelmor
