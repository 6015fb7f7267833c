#pragma once

#include "engine/core/Application.h"

namespace Kelmor {

/// How the gameplay scene is to begin. The title screen, the load window and the day picker write it; it lasts for
/// the whole run.
struct StartGameSettings {
    static StartGameSettings& Current() { return Engine::Service<StartGameSettings>(); }

    void Reset() { *this = {}; }

    /// Resume the loaded save, and do not start a new game.
    bool isLoadGame = false;
    /// The gameplay scene is not loaded while a save is still being read.
    bool isLoadingSaveData = false;
    /// A new game starts on `startOnDay`, and not on the configured first day.
    bool customStartDay = false;
    int startOnDay = 1;
};

}  // namespace Kelmor
