/*
 * Fills the database registry when the component is created and again when the game mode changes
 * or a mode's start is announced. The lists go on in layers: the defaults, then the demo
 * overrides, then those for the challenge mode. Each layer also activates its balance profile, so
 * the last one applied decides both.
 */
#include "orvex/save_system/database/DatabaseRuntimeLoader.h"

#include "engine/content/AssetLibrary.h"
#include "engine/reflect/Type.h"
#include "orvex/channel/BaseEventChannelSO.h"
#include "orvex/save_system/database/BalanceConfigurationSO.h"
#include "orvex/save_system/database/DatabaseRegistrySO.h"
#include "orvex/save_system/database/DefaultDatabaseConfigSO.h"
#include "orvex/utility/DebugManager.h"
#include "orvex/utility/configuration/StartGameConfigurationSO.h"
#include "orvex/utility/variable/BoolVariableSO.h"

namespace Orvex {
namespace {

// A game without a balance asset simply skips this.
void ActivateBalance(std::string_view name) {
    if (auto* balance = Engine::Assets().FindGlobal<BalanceConfigurationSO>()) balance->ActivateConfiguration(name);
}

}  // namespace

ENGINE_REGISTER(DatabaseRuntimeLoader);

void DatabaseRuntimeLoader::Describe(Engine::Type<DatabaseRuntimeLoader>& type) {
    using Self = DatabaseRuntimeLoader;
    type.Field("databaseRegistrySO", &Self::databaseRegistrySO)
        .Required("defaultDatabaseConfigSO", &Self::defaultDatabaseConfigSO)
        .Field("isChallengeModeVariable", &Self::isChallengeModeVariable)
        .Required("onStartDefaultMode", &Self::onStartDefaultMode)
        .Required("onStartChallengeMode", &Self::onStartChallengeMode)
        .Field("demoGameConfigurationName", &Self::demoGameConfigurationName)
        .Field("challengeGameConfigurationName", &Self::challengeGameConfigurationName);
}

void DatabaseRuntimeLoader::OnCreated() {
    // Runs before the listeners are added, so the registry is filled without waiting for an event.
    // It takes the default mode and does not consult the challenge variable.
    AssignDatabaseToMainDatabaseSO();
    StartGameConfigurationSO::OnGameModeChange().Add({this, &DatabaseRuntimeLoader::AssignDatabase});
    onStartDefaultMode->RegisterListener({this, &DatabaseRuntimeLoader::AssignDatabaseToMainDatabaseSO});
    onStartChallengeMode->RegisterListener({this, &DatabaseRuntimeLoader::AssignDatabaseChallengeMode});
}

void DatabaseRuntimeLoader::OnDestroyed() {
    // Each removal names the same object and method as its registration in OnCreated. The event
    // and channels are not owned by this component, so a listener left behind would point to a
    // destroyed object.
    StartGameConfigurationSO::OnGameModeChange().Remove({this, &DatabaseRuntimeLoader::AssignDatabase});
    onStartDefaultMode->RemoveListener({this, &DatabaseRuntimeLoader::AssignDatabaseToMainDatabaseSO});
    onStartChallengeMode->RemoveListener({this, &DatabaseRuntimeLoader::AssignDatabaseChallengeMode});
}

void DatabaseRuntimeLoader::AssignDatabaseToMainDatabaseSO() const {
    // The registry is an optional field, hence this check. The default config is a required one
    // and is used without a check.
    if (!databaseRegistrySO) return DebugManager::LogError("DatabaseRegistrySO is not assigned.", this);
    // The defaults go on first, even when leaving another mode, which puts back every type that
    // their list gives a database.
    defaultDatabaseConfigSO->ApplyDatabase(*databaseRegistrySO);
    // Drops the profile of an earlier mode before the demo may choose its own.
    ActivateBalance("");
    if (!StartGameConfigurationSO::IsDemoMode()) return;
    defaultDatabaseConfigSO->ApplyOverrideDemoDatabase(*databaseRegistrySO);
    ActivateBalance(demoGameConfigurationName);
}

void DatabaseRuntimeLoader::AssignDatabaseChallengeMode() const {
    // Starts from the full default assignment, demo layer included. In a demo, a type listed in
    // all three lists ends with the exhibition's database, and the challenge profile replaces the
    // demo's.
    AssignDatabaseToMainDatabaseSO();
    // The call above has already logged the missing registry.
    if (!databaseRegistrySO) return;
    defaultDatabaseConfigSO->ApplyOverrideExpoDatabase(*databaseRegistrySO);
    ActivateBalance(challengeGameConfigurationName);
}

void DatabaseRuntimeLoader::AssignDatabase() const {
    // Without the variable the default mode applies.
    if (isChallengeModeVariable && isChallengeModeVariable->GetBoolValue()) {
        AssignDatabaseChallengeMode();
    } else {
        AssignDatabaseToMainDatabaseSO();
    }
}

}  // namespace Orvex
