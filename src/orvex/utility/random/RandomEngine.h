#pragma once

#include <algorithm>
#include <any>
#include <optional>
#include <span>
#include <string>
#include <type_traits>
#include <vector>

#include "engine/core/Ref.h"
#include "orvex/utility/Utils.h"

namespace Orvex {

template <class T>
inline constexpr bool IS_PLAIN_VALUE = std::is_scalar_v<T> || std::is_same_v<T, std::string>;
template <class T>
inline constexpr bool IS_PLAIN_VALUE<Engine::Ref<T>> = true;

/// What a draw gives, and what tells two items apart. A number, a text or a `Ref` stands for itself. A record is named
/// by its address in the list that holds it, so two records that read alike are still two items.
template <class T>
using Drawn = std::conditional_t<IS_PLAIN_VALUE<T>, T, const T*>;

template <class T>
Drawn<T> AsDrawn(const T& item) {
    if constexpr (IS_PLAIN_VALUE<T>) {
        return item;
    } else {
        return &item;
    }
}

/// Random draws that remember, under a key called the source, what they have drawn. The history lasts for the run.
class RandomEngine {
public:
    /// Draws one item and records it. With `excludeLastItem` no item comes again until all have come; the draw that
    /// refills the bag may repeat the one before it. Throws when there are no items.
    template <class T>
    static Drawn<T> SelectRandomItem(const std::vector<T>& items, const std::string& source, bool excludeLastItem);
    /// A record drawn from a temporary list would point into nothing.
    template <class T>
        requires(!IS_PLAIN_VALUE<T>)
    static Drawn<T> SelectRandomItem(const std::vector<T>&& items, const std::string& source,
                                     bool excludeLastItem) = delete;

    /// By weight, and without history.
    template <class Items>
    static auto& SelectRandomItem(Items& items, std::span<const float> weights) {
        return Utils::SelectRandomItem(items, weights);
    }

    /// The history's entries of that type, oldest first, or nothing when it has none.
    template <class T>
    static std::optional<std::vector<T>> TryGetLastSelectedValue(const std::string& source);
    /// Appends to the history. An empty source has none.
    static void SetLastSelectedValue(const std::string& source, std::any value);

    /// Empties one history and keeps its key.
    static void ClearCache(const std::string& source);
    static void ClearAllCache();

    static bool IsSourceExists(const std::string& source) { return FindHistory(source) != nullptr; }
    static bool IsSourceValid(const std::string& source) { return !source.empty(); }

private:
    using History = std::vector<std::any>;

    static History* FindHistory(const std::string& source);

    template <class T>
    static std::vector<T> ExcludeItems(const std::string& source, const std::vector<T>& items);
};

template <class T>
Drawn<T> RandomEngine::SelectRandomItem(const std::vector<T>& items, const std::string& source, bool excludeLastItem) {
    std::vector<Drawn<T>> candidates;
    candidates.reserve(items.size());
    for (const T& item : items) candidates.push_back(AsDrawn(item));
    if (excludeLastItem && items.size() > 1) candidates = ExcludeItems(source, candidates);

    Drawn<T> pick = Utils::SelectRandomItem(candidates);
    SetLastSelectedValue(source, pick);
    return pick;
}

template <class T>
std::optional<std::vector<T>> RandomEngine::TryGetLastSelectedValue(const std::string& source) {
    const History* history = FindHistory(source);
    if (!history) return std::nullopt;

    std::vector<T> values;
    for (const std::any& entry : *history) {
        if (const T* value = std::any_cast<T>(&entry)) values.push_back(*value);
    }
    if (values.empty()) return std::nullopt;
    return values;
}

template <class T>
std::vector<T> RandomEngine::ExcludeItems(const std::string& source, const std::vector<T>& items) {
    const auto drawn = TryGetLastSelectedValue<T>(source);
    if (!drawn) return items;

    std::vector<T> candidates = items;
    std::erase_if(candidates, [&drawn](const T& item) { return std::ranges::count(*drawn, item) > 0; });
    if (!candidates.empty()) return candidates;

    // The bag is refilled. What other lists drew under this key stays drawn.
    std::erase_if(*FindHistory(source), [&items](const std::any& entry) {
        const T* value = std::any_cast<T>(&entry);
        return value && std::ranges::count(items, *value) > 0;
    });
    return items;
}

}  // namespace Orvex
