#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "orvex/utility/DescriptionSO.h"

namespace Orvex {

class BaseLookupTableSO;

/// A table and the name that it is asked for by. Content may write "[name, table]".
struct LookupTableConfig {
    static void Describe(Engine::Type<LookupTableConfig>& type);

    bool IsMatch(std::string_view name) const { return name == tableName; }

    std::string tableName;
    Engine::Ref<BaseLookupTableSO> lookupTableSO;
};

/// The tables that a `LookupTableLoader` registers.
class DefaultLookupTableConfigSO : public DescriptionSO {
public:
    static void Describe(Engine::Type<DefaultLookupTableConfigSO>& type);

    /// That of the first entry with this name, or none.
    BaseLookupTableSO* GetLookupTableSO(std::string_view tableName) const;

    std::vector<LookupTableConfig> defaultLookupTableList;
};

}  // namespace Orvex
