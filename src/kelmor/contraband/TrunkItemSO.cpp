/*
 * Describes a trunk item's data and decides which item its confiscation yields.
 */
#include "kelmor/contraband/TrunkItemSO.h"

#include "engine/reflect/Type.h"
#include "engine/render/Sprite.h"

namespace Kelmor {

ENGINE_REGISTER(TrunkItemSO);

void TrunkItemSO::Describe(Engine::Type<TrunkItemSO>& type) {
    type.Base<ItemSO>()
        .Field("isContraband", &TrunkItemSO::isContraband)
        .Field("trunkItemImage", &TrunkItemSO::trunkItemImage)
        .Field("trunkItemHighlightImage", &TrunkItemSO::trunkItemHighlightImage)
        .Field("addItemToInventoryWhenConfiscated", &TrunkItemSO::addItemToInventoryWhenConfiscated)
        .Field("useOtherItemWhenConfiscated", &TrunkItemSO::useOtherItemWhenConfiscated)
        .Field("itemWhenConfiscated", &TrunkItemSO::itemWhenConfiscated);
}

// `addItemToInventoryWhenConfiscated` decides first: if false, the result is null whatever the
// other fields say. If true, the substitute is returned only when it is both switched on and set;
// switched on but empty, the trunk item itself is returned.
ItemSO* TrunkItemSO::GetItemOnConfiscate() {
    if (!addItemToInventoryWhenConfiscated) return nullptr;
    return useOtherItemWhenConfiscated && itemWhenConfiscated ? itemWhenConfiscated.Get() : this;
}

}  // namespace Kelmor
