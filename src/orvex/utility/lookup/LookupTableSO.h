#pragma once

#include <algorithm>
#include <vector>

#include "orvex/utility/lookup/BaseLookupTableSO.h"
#include "orvex/utility/random/RandomPoolSO.h"

namespace Orvex {

/// Answers which `T` goes with a key of type `U`. A kind of table only names the two, and registers itself:
///
///     class JobLookupTableSO : public LookupTableSO<LocTextHelper, Engine::Ref<CarSO>> {};
template <class T, class U>
class LookupTableSO : public BaseLookupTableSO {
public:
    struct TableRecord {
        static void Describe(Engine::Type<TableRecord>& type) {
            type.Field("value", &TableRecord::value)
                .Field("keys", &TableRecord::keys)
                .Field("keyPools", &TableRecord::keyPools);
        }

        /// Whether the key is listed, or is anywhere in one of the pools. Nothing is drawn.
        bool Contains(const U& key) const {
            const auto holdsKey = [&key](const std::vector<U>& list) { return std::ranges::count(list, key) > 0; };
            return holdsKey(keys) ||
                   std::ranges::any_of(keyPools, [&](const auto& pool) { return holdsKey(pool->GetRuntimePool()); });
        }

        T value{};
        std::vector<U> keys;
        std::vector<Engine::Ref<RandomPoolSO<U>>> keyPools;
    };

    static void Describe(Engine::Type<LookupTableSO>& type) {
        type.Field("defaultValue", &LookupTableSO::defaultValue).Field("lookupTables", &LookupTableSO::lookupTables);
    }

    /// The value of the first record that contains the key, or else the default.
    const T& GetRandomPool(const U& key) const {
        for (const TableRecord& record : lookupTables) {
            if (record.Contains(key)) return record.value;
        }
        return defaultValue;
    }

private:
    T defaultValue{};
    std::vector<TableRecord> lookupTables;
};

}  // namespace Orvex
