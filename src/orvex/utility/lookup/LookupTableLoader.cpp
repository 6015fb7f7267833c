/*
 * Copies the configured tables into the registry as soon as the component is created. A lookup
 * that needs one of them must come after that.
 */
#include "orvex/utility/lookup/LookupTableLoader.h"

#include "engine/reflect/Type.h"
#include "orvex/utility/DebugManager.h"
#include "orvex/utility/lookup/DefaultLookupTableConfigSO.h"
#include "orvex/utility/lookup/GlobalLookupTableSO.h"

namespace Orvex {

ENGINE_REGISTER(LookupTableLoader);

void LookupTableLoader::Describe(Engine::Type<LookupTableLoader>& type) {
    type.Required("globalLookupTableSO", &LookupTableLoader::globalLookupTableSO)
        .Required("defaultLookupTableConfigSO", &LookupTableLoader::defaultLookupTableConfigSO);
}

void LookupTableLoader::AssignDatabaseToMainDatabaseSO() const {
    if (!globalLookupTableSO) return DebugManager::LogError("GlobalLookupTableSO is not assigned.");
    for (const auto& [tableName, table] : defaultLookupTableConfigSO->defaultLookupTableList) {
        // An entry without a table is passed over, so it does not displace a table already
        // registered under its name. Of two entries with the same name, the later replaces the
        // earlier.
        if (table) globalLookupTableSO->SetLookupTableSO(tableName, *table);
    }
}

}  // namespace Orvex
