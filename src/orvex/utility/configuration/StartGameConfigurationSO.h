#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/content/Asset.h"
#include "engine/core/Event.h"

namespace Orvex {

class BoolVariableSO;

enum class StartGameMode { FullGame, Demo };

/// What kind of build is running: the full game or the demo, at an exhibition or not, with or without cheats. The
/// content has one for each kind, and the static operations read the one in force.
class StartGameConfigurationSO : public Engine::Asset {
public:
    static void Describe(Engine::Type<StartGameConfigurationSO>& type);

    /// The one chosen at launch, or the defaults where the content has none. First use runs `UpdateGameModeVariable`.
    static StartGameConfigurationSO& Instance();

    static bool IsDemoMode() { return Instance().startGameMode == StartGameMode::Demo; }
    static bool IsCheatEnabled();
    static std::uint32_t GetSteamAppId();

    // Exhibitions. Times are in seconds.
    static bool IsExpoBuild() { return Instance().isExpoBuild; }
    static bool DisableSave() { return IsExpoBuild() && Instance().disableSave; }
    static bool DeleteSaveOnQuit() { return IsExpoBuild() && Instance().deleteSaveOnQuit; }
    static bool IsShowTrailer() { return Instance().showTrailer; }
    static float GetIdleTime() { return Instance().gameplayIdleTime; }
    static float GetTrailerIdleTime() { return Instance().idleTimeToShowTrailer; }

    /// Writes the demo variable, which takes only once a controller serves it; sets the default of the exhibition
    /// variable; and raises `OnGameModeChange`.
    void UpdateGameModeVariable() const;
    static Engine::Event<>& OnGameModeChange();

    /// The source branch that this build was made from, where that is known.
    static std::string& CurrentBranchName();

private:
    StartGameMode startGameMode = StartGameMode::FullGame;
    Engine::Ref<BoolVariableSO> isDemoModeVariable;

    bool isExpoBuild = false;
    Engine::Ref<BoolVariableSO> isExpoModeVariable;
    bool deleteSaveOnQuit = false;
    bool disableSave = false;
    bool showTrailer = false;
    float idleTimeToShowTrailer = 30;
    float gameplayIdleTime = 60;

    int fullGameSteamAppId = 0;
    int demoSteamAppId = 0;

    bool enableCheat = false;
    bool cheatOnSpecificBranch = false;
    std::vector<std::string> cheatBranchList;
};

}  // namespace Orvex
