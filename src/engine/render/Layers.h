#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/content/Asset.h"

namespace Engine {

/// The game's one list of object layers and of sorting layers. Without the asset there is only "Default" of each.
class Layers : public Asset {
public:
    static void Describe(Type<Layers>& type);
    static const Layers& Current();

    bool HasLayer(std::string_view name) const;
    /// From back to front.
    const std::vector<std::string>& SortingLayers() const { return sortingLayers; }
    bool HasSortingLayer(std::string_view name) const;
    /// Its place from the back. An unknown one is in front of all.
    int SortingRank(std::string_view name) const;

private:
    std::vector<std::string> layers{"Default"};
    std::vector<std::string> sortingLayers{"Default"};
};

}  // namespace Engine
