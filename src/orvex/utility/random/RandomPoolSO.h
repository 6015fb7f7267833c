#pragma once

#include <string>
#include <vector>

#include "engine/content/Asset.h"
#include "engine/core/TypeName.h"
#include "engine/reflect/Reader.h"
#include "orvex/utility/Cycles.h"
#include "orvex/utility/random/RandomEngine.h"

namespace Orvex {

/// Items to draw from, each entry as likely as the next. `T` is what the list holds: a `Ref` to an asset, a plain
/// value or a record. A kind of pool only names it, and registers itself in its .cpp:
///
///     class CarRandomPoolSO : public RandomPoolSO<Engine::Ref<CarSO>> {};
template <class T>
class RandomPoolSO : public Engine::Asset {
public:
    static void Describe(Engine::Type<RandomPoolSO>& type) {
        type.Field("excludeLastSelected", &RandomPoolSO::excludeLastSelected)
            .Field("useCustomCacheKey", &RandomPoolSO::useCustomCacheKey)
            .Field("customCacheKey", &RandomPoolSO::customCacheKey)
            .Field("itemPool", &RandomPoolSO::itemPool)
            .Field("othersPool", &RandomPoolSO::othersPool)
            .ShortForm(&RandomPoolSO::itemPool)
            .Rule(&RandomPoolSO::CheckForCycle);
    }

    /// None for an empty pool. A record comes as a pointer into the pool, good for the run.
    Drawn<T> GetRandomItem() const {
        const std::vector<Drawn<T>> pool = GetRuntimePool();
        if (pool.empty()) return {};
        return RandomEngine::SelectRandomItem(pool, GetCacheKey(), excludeLastSelected);
    }

    /// Its own items, then those of each other pool.
    std::vector<Drawn<T>> GetRuntimePool() const {
        std::vector<Drawn<T>> items;
        AppendItemsTo(items);
        return items;
    }

protected:
    /// By default the item type's full name, so that all pools of one type share a history.
    std::string GetCacheKey() const { return useCustomCacheKey ? customCacheKey : NameOf(static_cast<T*>(nullptr)); }

private:
    template <class Item>
    static std::string NameOf(Item*) {
        const std::string pointerName = Engine::FullTypeName(typeid(Item*));  // The type itself may be incomplete.
        return pointerName.substr(0, pointerName.size() - 1);
    }
    template <class Item>
    static std::string NameOf(Engine::Ref<Item>*) {
        return NameOf(static_cast<Item*>(nullptr));
    }

    void AppendItemsTo(std::vector<Drawn<T>>& items) const {
        for (const T& item : itemPool) items.push_back(AsDrawn(item));
        for (const auto& other : othersPool) other->AppendItemsTo(items);
    }

    void CheckForCycle(Engine::Findings& findings) const {
        if (LeadsBackToItself(*this, &RandomPoolSO::othersPool))
            findings.Error("'" + Name() + "' contains itself", "othersPool");
    }

    bool excludeLastSelected = false;
    bool useCustomCacheKey = false;
    std::string customCacheKey;
    std::vector<T> itemPool;
    std::vector<Engine::Ref<RandomPoolSO>> othersPool;
};

}  // namespace Orvex
