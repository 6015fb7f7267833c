#pragma once

#include <string>

#include "engine/scene/Component.h"

namespace Orvex {

class BaseEventChannelSO;
class BoolVariableSO;
class DatabaseRegistrySO;
class DefaultDatabaseConfigSO;

/// Registers the databases of the game mode in force, and activates the balance profile that goes with them.
class DatabaseRuntimeLoader : public Engine::Component {
public:
    static void Describe(Engine::Type<DatabaseRuntimeLoader>& type);

    /// The default databases, and in the demo its overrides.
    void AssignDatabaseToMainDatabaseSO() const;
    /// Those, and the exhibition's overrides on top.
    void AssignDatabaseChallengeMode() const;
    /// Whichever of the two the challenge variable asks for.
    void AssignDatabase() const;

protected:
    void OnCreated() override;
    void OnDestroyed() override;

private:
    Engine::Ref<DatabaseRegistrySO> databaseRegistrySO;
    Engine::Ref<DefaultDatabaseConfigSO> defaultDatabaseConfigSO;
    Engine::Ref<BoolVariableSO> isChallengeModeVariable;
    Engine::Ref<BaseEventChannelSO> onStartDefaultMode;
    Engine::Ref<BaseEventChannelSO> onStartChallengeMode;
    std::string demoGameConfigurationName = "Demo";
    std::string challengeGameConfigurationName = "Challenge";
};

}  // namespace Orvex
