#pragma once

#include "kelmor/objective/ObjectiveSO.h"

namespace Kelmor {

class ItemSO;

/// Met when the player holds enough of an item. That many are handed over at the end, held or not.
class ItemObjectiveSO : public ObjectiveSO {
public:
    static void Describe(Engine::Type<ItemObjectiveSO>& type);

    std::shared_ptr<ObjectiveData> CreateObjectiveData(ObjectiveManager& manager) const override;

    Engine::Ref<ItemSO> targetItems;
    int targetAmount = 1;
};

}  // namespace Kelmor
