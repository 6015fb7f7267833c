/*
 * Merges skins name by name: entries found in both are overwritten, the others are kept.
 */
#include "engine/rig/RigSkin.h"

namespace Engine {
namespace {

template <class Map>
void Overwrite(Map& map, const Map& other) {
    for (const auto& [name, value] : other) map.insert_or_assign(name, value);
}

}  // namespace

void RigSkin::Merge(const RigSkin& other) {
    // Pictures without a sprite are copied too, so the upper skin can empty a slot.
    for (const auto& [slot, slotPictures] : other.pictures) Overwrite(pictures[slot], slotPictures);
    Overwrite(tints, other.tints);
    Overwrite(joints, other.joints);
}

}  // namespace Engine
