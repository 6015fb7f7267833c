#pragma once

#include <functional>
#include <set>
#include <vector>

#include "engine/core/Ref.h"

namespace Orvex {

/// Whether following links from `start` ever leads back to it. `linksOf` gives the list of `Ref`s of one `T`. For the
/// content rules of assets that ask each other recursively.
template <class T, class LinksOf>
bool LeadsBackToItself(const T& start, LinksOf linksOf) {
    std::set<const T*> seen;
    std::vector<const T*> pending{&start};
    while (!pending.empty() && !seen.contains(&start)) {
        const T& current = *pending.back();
        pending.pop_back();
        for (const Engine::Ref<T>& link : std::invoke(linksOf, current)) {
            if (link && seen.insert(link.Get()).second) pending.push_back(link.Get());
        }
    }
    return seen.contains(&start);
}

}  // namespace Orvex
