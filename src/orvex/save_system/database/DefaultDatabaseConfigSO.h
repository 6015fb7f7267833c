#pragma once

#include <vector>

#include "orvex/save_system/database/BaseDatabaseSO.h"

namespace Engine {
struct TypeInfo;
}

namespace Orvex {

class DatabaseRegistrySO;

/// A database and the type to register it for. Content writes "[sample, database]".
struct DatabaseConfig {
    static void Describe(Engine::Type<DatabaseConfig>& type);

    const Engine::TypeInfo& CurrentType() const;
    /// Whether the types are equal, or either derives from the other.
    bool IsSameType(const Engine::TypeInfo& type) const;

    /// Any asset of exactly that type.
    Engine::Ref<DatabaseableSO> databaseType;
    Engine::Ref<BaseDatabaseSO> databaseSO;
};

/// The databases of the game, and those that replace some of them in the demo and in the challenge mode.
class DefaultDatabaseConfigSO : public DescriptionSO {
public:
    static void Describe(Engine::Type<DefaultDatabaseConfigSO>& type);

    void ApplyDatabase(DatabaseRegistrySO& databaseRegistrySO) const;
    void ApplyOverrideDemoDatabase(DatabaseRegistrySO& databaseRegistrySO) const;
    void ApplyOverrideExpoDatabase(DatabaseRegistrySO& databaseRegistrySO) const;

    /// That of the first default entry of the same type, or none.
    BaseDatabaseSO* GetDefaultDatabase(const Engine::TypeInfo& databaseType) const;
    /// For the content rule of an asset that saves refer to: it must be in the default database of `databaseType`.
    static void CheckIsListed(const DatabaseableSO& asset, const Engine::TypeInfo& databaseType,
                              Engine::Findings& findings);

private:
    std::vector<DatabaseConfig> defaultDatabaseSOList;
    std::vector<DatabaseConfig> demoOverrideDatabaseSOList;
    std::vector<DatabaseConfig> expoOverrideDatabaseSOList;
};

}  // namespace Orvex
