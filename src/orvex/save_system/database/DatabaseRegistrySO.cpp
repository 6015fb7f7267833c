/*
 * Maps each type to its database, and lets the static lookups reach that map through the global
 * registry asset. A missing registry and a missing entry both come out as null, so callers have
 * one case to test.
 */
#include "orvex/save_system/database/DatabaseRegistrySO.h"

#include "engine/content/AssetLibrary.h"
#include "engine/reflect/Type.h"
#include "orvex/utility/DebugManager.h"

namespace Orvex {

ENGINE_REGISTER(DatabaseRegistrySO);

DatabaseRegistrySO* DatabaseRegistrySO::Instance() {
    return Engine::Assets().FindGlobal<DatabaseRegistrySO>();
}

void DatabaseRegistrySO::SetRuntimeDatabase(const std::type_info& databaseType, BaseDatabaseSO& databaseSO) {
    // Assigning through the index adds or replaces, so of several lists applied in turn the last
    // one wins.
    runtimeDatabaseSOList[databaseType] = &databaseSO;
}

BaseDatabaseSO* DatabaseRegistrySO::GetDatabaseSO(const std::type_info& databaseType) const {
    const auto entry = runtimeDatabaseSOList.find(databaseType);
    return entry == runtimeDatabaseSOList.end() ? nullptr : entry->second.Get();
}

BaseDatabaseSO* DatabaseRegistrySO::FindDatabase(const std::type_info& type) {
    const DatabaseRegistrySO* registry = Instance();
    return registry ? registry->GetDatabaseSO(type) : nullptr;
}

void DatabaseRegistrySO::LogNotFound(const std::type_info& type, std::string_view id) {
    // Looks the database up again to tell the two failures apart: either it exists and lacks the
    // id, or there is none for the type.
    DebugManager::Log(FindDatabase(type)
                          ? fmt::format("Asset not found for {} in {} database", id, Engine::TypeName(type))
                          : fmt::format("Database SO not found for {}", Engine::FullTypeName(type)));
}

}  // namespace Orvex
