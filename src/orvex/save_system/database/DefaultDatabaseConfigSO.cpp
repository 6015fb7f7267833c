/*
 * Holds the lists that pair a type with its database, and writes them into the registry on
 * request. The registry is keyed by exact type, while the lookup in the default list also accepts
 * related types. That looser lookup serves the content check at the end, which reports assets that
 * could not be found again by their saved id.
 */
#include "orvex/save_system/database/DefaultDatabaseConfigSO.h"

#include <fmt/format.h>

#include "engine/content/AssetLibrary.h"
#include "engine/reflect/Type.h"
#include "orvex/save_system/database/DatabaseRegistrySO.h"

namespace Orvex {
namespace {

// A type counts as deriving from itself. Types are compared by address, so this relies on one
// TypeInfo object for each type.
bool IsOrDerivesFrom(const Engine::TypeInfo& type, const Engine::TypeInfo& base) {
    return &type == &base || (type.base && IsOrDerivesFrom(*type.base, base));
}

void Apply(const std::vector<DatabaseConfig>& entries, DatabaseRegistrySO& registry) {
    for (const DatabaseConfig& entry : entries) {
        // An entry without a database is skipped, so in an override list it leaves the earlier
        // assignment in force. When a type is listed twice, the later entry wins.
        if (entry.databaseSO) registry.SetRuntimeDatabase(*entry.CurrentType().id, *entry.databaseSO);
    }
}

}  // namespace

ENGINE_REGISTER(DefaultDatabaseConfigSO);

void DatabaseConfig::Describe(Engine::Type<DatabaseConfig>& type) {
    type.Required("databaseType", &DatabaseConfig::databaseType)
        .Field("databaseSO", &DatabaseConfig::databaseSO)
        .ShortForm([](DatabaseConfig& config, const Engine::Node& node, Engine::Reader& reader) {
            // The short form gives the type first and the database second.
            reader.ReadItems(node, config.databaseType, config.databaseSO);
        });
}

const Engine::TypeInfo& DatabaseConfig::CurrentType() const {
    // The type must be set, since it is dereferenced without a check.
    return Engine::TypeInfo::Of(*databaseType);
}

bool DatabaseConfig::IsSameType(const Engine::TypeInfo& type) const {
    // Matches in both directions: an entry for a base class answers for a derived one, and the
    // reverse. Two classes that merely share a base do not match.
    return IsOrDerivesFrom(CurrentType(), type) || IsOrDerivesFrom(type, CurrentType());
}

void DefaultDatabaseConfigSO::Describe(Engine::Type<DefaultDatabaseConfigSO>& type) {
    using Self = DefaultDatabaseConfigSO;
    type.Field("defaultDatabaseSOList", &Self::defaultDatabaseSOList)
        .Field("demoOverrideDatabaseSOList", &Self::demoOverrideDatabaseSOList)
        .Field("expoOverrideDatabaseSOList", &Self::expoOverrideDatabaseSOList);
}

void DefaultDatabaseConfigSO::ApplyDatabase(DatabaseRegistrySO& databaseRegistrySO) const {
    Apply(defaultDatabaseSOList, databaseRegistrySO);
}

void DefaultDatabaseConfigSO::ApplyOverrideDemoDatabase(DatabaseRegistrySO& databaseRegistrySO) const {
    Apply(demoOverrideDatabaseSOList, databaseRegistrySO);
}

void DefaultDatabaseConfigSO::ApplyOverrideExpoDatabase(DatabaseRegistrySO& databaseRegistrySO) const {
    Apply(expoOverrideDatabaseSOList, databaseRegistrySO);
}

BaseDatabaseSO* DefaultDatabaseConfigSO::GetDefaultDatabase(const Engine::TypeInfo& databaseType) const {
    for (const DatabaseConfig& entry : defaultDatabaseSOList) {
        // The first related entry decides, even if its database is empty. List order therefore
        // matters: a base class entry placed before a derived one answers for the derived type
        // too.
        if (entry.IsSameType(databaseType)) return entry.databaseSO.Get();
    }
    return nullptr;
}

void DefaultDatabaseConfigSO::CheckIsListed(const DatabaseableSO& asset, const Engine::TypeInfo& databaseType,
                                            Engine::Findings& findings) {
    const auto* config = Engine::Assets().FindGlobal<DefaultDatabaseConfigSO>();
    const BaseDatabaseSO* database = config ? config->GetDefaultDatabase(databaseType) : nullptr;
    // Compares the asset found and not just whether one was found, because another asset earlier
    // in the list may answer to the same id, and a save would then load that one. With no config,
    // or no database for the type, nothing is reported.
    if (database && database->GetObjectAsset<DatabaseableSO>(asset.ObjectId()) != &asset) {
        findings.Error(fmt::format("'{}' must be listed in {}, or a save loses it", asset.Name(), database->Name()));
    }
}

}  // namespace Orvex
