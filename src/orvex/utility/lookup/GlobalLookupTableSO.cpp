/*
 * Stores tables by name and finds them again. Storing works on the instance it is called on, but
 * `Find` asks the asset library for the global one, so a table stored in any other instance is not
 * found.
 */
#include "orvex/utility/lookup/GlobalLookupTableSO.h"

#include "engine/content/AssetLibrary.h"
#include "engine/reflect/Type.h"

namespace Orvex {

ENGINE_REGISTER(GlobalLookupTableSO);

void GlobalLookupTableSO::SetLookupTableSO(const std::string& tableName, BaseLookupTableSO& lookupTableSO) {
    runtimeLookupTableList[tableName] = &lookupTableSO;
}

BaseLookupTableSO* GlobalLookupTableSO::Find(const std::string& tableName) {
    const auto* registry = Engine::Assets().FindGlobal<GlobalLookupTableSO>();
    // A missing registry looks the same to the caller as an unknown name.
    if (!registry) return nullptr;
    const auto entry = registry->runtimeLookupTableList.find(tableName);
    return entry == registry->runtimeLookupTableList.end() ? nullptr : entry->second.Get();
}

}  // namespace Orvex
