/*
 * Picks the configuration in force and answers every static question from it. One shared service
 * holds what belongs to no single asset: the fallback defaults, the configuration last applied,
 * the event and the branch name. The questions go through `Instance()`, which also applies a newly
 * chosen configuration, so a plain read such as `IsDemoMode()` can write variables and run the
 * listeners of the event.
 */
#include "orvex/utility/configuration/StartGameConfigurationSO.h"

#include <algorithm>

#include "engine/content/AssetLibrary.h"
#include "engine/reflect/Type.h"
#include "orvex/utility/variable/BoolVariableSO.h"

namespace Orvex {

using Engine::Assets;
using Engine::Service;

namespace {

struct Shared {
    StartGameConfigurationSO defaults;
    // The configuration whose switches were applied last. `Instance()` compares against it, so
    // that they are applied once per change and not on each read.
    Engine::Ref<StartGameConfigurationSO> inForce;
    Engine::Event<> onGameModeChange;
    std::string currentBranchName;
};

}  // namespace

ENGINE_REGISTER(StartGameConfigurationSO);

void StartGameConfigurationSO::Describe(Engine::Type<StartGameConfigurationSO>& type) {
    using Self = StartGameConfigurationSO;
    type.Field("startGameMode", &Self::startGameMode)
        .Field("isDemoModeVariable", &Self::isDemoModeVariable)
        .Field("isExpoBuild", &Self::isExpoBuild)
        .Field("isExpoModeVariable", &Self::isExpoModeVariable)
        .Field("deleteSaveOnQuit", &Self::deleteSaveOnQuit)
        .Field("disableSave", &Self::disableSave)
        .Field("showTrailer", &Self::showTrailer)
        .Field("idleTimeToShowTrailer", &Self::idleTimeToShowTrailer)
        .Field("gameplayIdleTime", &Self::gameplayIdleTime)
        .Field("fullGameSteamAppId", &Self::fullGameSteamAppId)
        .Field("demoSteamAppId", &Self::demoSteamAppId)
        .Field("enableCheat", &Self::enableCheat)
        .Field("cheatOnSpecificBranch", &Self::cheatOnSpecificBranch)
        .Field("cheatBranchList", &Self::cheatBranchList);
}

// The switches are applied here and not as an asset loads, because the ones that are not in force load too.
StartGameConfigurationSO& StartGameConfigurationSO::Instance() {
    Shared& shared = Service<Shared>();
    StartGameConfigurationSO* chosen = Assets().FindGlobal<StartGameConfigurationSO>();
    // The defaults are handed out without being applied: no variable is written and no event is
    // raised.
    if (!chosen) return shared.defaults;
    if (shared.inForce != chosen) {
        // Must come before the update, which calls `IsDemoMode()` and so comes back into
        // `Instance()`. If this were still the old value then, the nested call would start the
        // update again, without end.
        shared.inForce = chosen;
        chosen->UpdateGameModeVariable();
    }
    return *chosen;
}

bool StartGameConfigurationSO::IsCheatEnabled() {
    const StartGameConfigurationSO& self = Instance();
    if (!self.enableCheat) return false;
    if (!self.cheatOnSpecificBranch) return true;
    // An unknown branch never enables cheats, even if the list holds an empty entry. The match is
    // exact, case included: with the list {"dev", "qa"}, "qa" passes and "QA" does not.
    return !CurrentBranchName().empty() && std::ranges::count(self.cheatBranchList, CurrentBranchName()) > 0;
}

std::uint32_t StartGameConfigurationSO::GetSteamAppId() {
    return static_cast<std::uint32_t>(IsDemoMode() ? Instance().demoSteamAppId : Instance().fullGameSteamAppId);
}

// The values come from the static questions, so they are those of the configuration in force, even
// when this is called on another one. The event is raised last, so that listeners find both
// variables already written.
void StartGameConfigurationSO::UpdateGameModeVariable() const {
    if (isDemoModeVariable) isDemoModeVariable->SetValue(IsDemoMode());
    if (isExpoModeVariable) isExpoModeVariable->SetDefaultValue(IsExpoBuild());
    OnGameModeChange().Raise();
}

Engine::Event<>& StartGameConfigurationSO::OnGameModeChange() {
    return Service<Shared>().onGameModeChange;
}

std::string& StartGameConfigurationSO::CurrentBranchName() {
    return Service<Shared>().currentBranchName;
}

}  // namespace Orvex
