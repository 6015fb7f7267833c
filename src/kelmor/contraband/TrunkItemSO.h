#pragma once

#include "kelmor/inventory/ItemSO.h"

namespace Kelmor {

/// Something that can lie in a car's trunk, and be confiscated.
class TrunkItemSO : public ItemSO {
public:
    static void Describe(Engine::Type<TrunkItemSO>& type);

    bool IsContraband() const { return isContraband; }
    Engine::Sprite* GetTrunkSprite() const { return trunkItemImage.Get(); }
    Engine::Sprite* GetTrunkHighlightSprite() const { return trunkItemHighlightImage.Get(); }
    /// What confiscating it puts into the inventory, if anything.
    ItemSO* GetItemOnConfiscate();

private:
    bool isContraband = false;
    Engine::Ref<Engine::Sprite> trunkItemImage, trunkItemHighlightImage;
    bool addItemToInventoryWhenConfiscated = false;
    bool useOtherItemWhenConfiscated = false;
    Engine::Ref<ItemSO> itemWhenConfiscated;
};

}  // namespace Kelmor
