#pragma once

#include <vector>

#include "kelmor/inventory/ItemSO.h"
#include "orvex/utility/condition/VariableChecker.h"

namespace Kelmor {

/// An item that the evening shop sells.
class ShopItemSO : public ItemSO {
public:
    static void Describe(Engine::Type<ShopItemSO>& type);

    /// Whether the shop lists it, whatever the player can afford.
    bool IsAvailable(int currentDay) const;
    std::string ItemName() const override;

    int price = 0;        // Rb.
    int dayToUnlock = 1;  // The shop is sorted by it too.

private:
    std::vector<Orvex::VariableChecker> extraConditions;
    Orvex::Utils::BoolOperation conditionOperation = Orvex::Utils::BoolOperation::OR;
    bool disableOnMobile = false;
};

}  // namespace Kelmor
