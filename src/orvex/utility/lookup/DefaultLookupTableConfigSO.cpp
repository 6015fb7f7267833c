/*
 * Describes a list that pairs names with lookup tables, and searches it by name in the order of
 * the content.
 */
#include "orvex/utility/lookup/DefaultLookupTableConfigSO.h"

#include "engine/reflect/Type.h"
#include "orvex/utility/lookup/BaseLookupTableSO.h"

namespace Orvex {

ENGINE_REGISTER(DefaultLookupTableConfigSO);

void LookupTableConfig::Describe(Engine::Type<LookupTableConfig>& type) {
    type.Required("tableName", &LookupTableConfig::tableName)
        .Field("lookupTableSO", &LookupTableConfig::lookupTableSO)
        .ShortForm([](LookupTableConfig& self, const Engine::Node& node, Engine::Reader& reader) {
            // The order of the arguments is the order of the items in the short form: the name,
            // then the table.
            reader.ReadItems(node, self.tableName, self.lookupTableSO);
        });
}

void DefaultLookupTableConfigSO::Describe(Engine::Type<DefaultLookupTableConfigSO>& type) {
    type.Field("defaultLookupTableList", &DefaultLookupTableConfigSO::defaultLookupTableList);
}

BaseLookupTableSO* DefaultLookupTableConfigSO::GetLookupTableSO(std::string_view tableName) const {
    for (const LookupTableConfig& entry : defaultLookupTableList) {
        // The search ends at the first matching name, even if that entry has no table.
        // `LookupTableLoader` walks the list itself, and there the last entry of a name that has a
        // table wins.
        if (entry.IsMatch(tableName)) return entry.lookupTableSO.Get();
    }
    return nullptr;
}

}  // namespace Orvex
