/*
 * Looks up layer names and the drawing rank of sorting layers, in the authored asset if there is
 * one and otherwise in a shared default.
 */
#include "engine/render/Layers.h"

#include "engine/content/AssetLibrary.h"
#include "engine/reflect/Type.h"

namespace Engine {

ENGINE_REGISTER(Layers);

void Layers::Describe(Type<Layers>& type) {
    type.Field("layers", &Layers::layers).Field("sortingLayers", &Layers::sortingLayers);
}

const Layers& Layers::Current() {
    const Layers* authored = Assets().FindGlobal<Layers>();
    return authored ? *authored : Service<Layers>();
}

bool Layers::HasLayer(std::string_view name) const {
    return std::ranges::find(layers, name) != layers.end();
}

bool Layers::HasSortingLayer(std::string_view name) const {
    return SortingRank(name) < std::ssize(sortingLayers);
}

int Layers::SortingRank(std::string_view name) const {
    // An unknown name ranks just past the last layer, which `HasSortingLayer` relies on. A
    // repeated name takes its first place.
    return static_cast<int>(std::ranges::find(sortingLayers, name) - sortingLayers.begin());
}

}  // namespace Engine
