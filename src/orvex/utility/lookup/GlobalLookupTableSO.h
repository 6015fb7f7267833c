#pragma once

#include <map>
#include <string>

#include "orvex/utility/lookup/BaseLookupTableSO.h"

namespace Orvex {

/// The registry of lookup tables by name. It is empty until a `LookupTableLoader` has been created.
class GlobalLookupTableSO : public Engine::Asset {
public:
    /// None when no table has that name, or the one that has is not a `T`.
    template <class T>
    static T* GetLookupTableSO(const std::string& tableName) {
        return dynamic_cast<T*>(Find(tableName));
    }

    /// Replaces any table of that name.
    void SetLookupTableSO(const std::string& tableName, BaseLookupTableSO& lookupTableSO);

private:
    static BaseLookupTableSO* Find(const std::string& tableName);

    std::map<std::string, Engine::Ref<BaseLookupTableSO>> runtimeLookupTableList;
};

}  // namespace Orvex
