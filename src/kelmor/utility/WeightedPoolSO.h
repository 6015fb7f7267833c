#pragma once

#include <algorithm>
#include <vector>

#include "engine/content/Asset.h"
#include "engine/core/Random.h"
#include "engine/reflect/Reader.h"

namespace Kelmor {

/// Items to draw from in proportion to their weights. A kind of pool names what the list holds, and registers itself:
///
///     class CashWeightedPoolSO : public WeightedPoolSO<Engine::Ref<CashSO>> {};
template <class T>
class WeightedPoolSO : public Engine::Asset {
public:
    /// Content may write "[weight, item]".
    struct WeightedItem {
        static void Describe(Engine::Type<WeightedItem>& type) {
            type.Field("weight", &WeightedItem::weight)
                .Field("item", &WeightedItem::item)
                .ShortForm([](WeightedItem& self, const Engine::Node& node, Engine::Reader& reader) {
                    reader.ReadItems(node, self.weight, self.item);
                });
        }

        float weight = 0;  // Below 0 it counts as 0.
        T item{};
    };

    static void Describe(Engine::Type<WeightedPoolSO>& type) {
        type.Field("itemPool", &WeightedPoolSO::itemPool).ShortForm(&WeightedPoolSO::itemPool);
    }

    T GetRandomItem() const { return GetRandomItemFromList(itemPool); }

    /// None for an empty list, and the first item when nothing has any weight.
    static T GetRandomItemFromList(const std::vector<WeightedItem>& items) {
        if (items.empty()) return {};

        // Both passes add in the same order, so the running sum ends exactly on the total.
        float total = 0;
        for (const WeightedItem& entry : items) total += std::max(entry.weight, 0.0f);
        const float drawn = Engine::Random().Range(0.0f, total);

        float runningSum = 0;
        for (const WeightedItem& entry : items) {
            runningSum += std::max(entry.weight, 0.0f);
            if (drawn <= runningSum) return entry.item;
        }
        return {};
    }

    std::vector<WeightedItem> itemPool;
};

}  // namespace Kelmor
