/*
 * Switches its wired objects on and off together, as CashDragBehaviour reports that a held note
 * has come over the area or left it.
 */
#include "kelmor/cashier/note/CashDropArea.h"

#include "engine/reflect/Type.h"

namespace Kelmor {

ENGINE_REGISTER(CashDropArea);

void CashDropArea::Describe(Engine::Type<CashDropArea>& type) {
    type.Field("activeOnHoveredObjects", &CashDropArea::activeOnHoveredObjects);
}

void CashDropArea::SetHoveredState(bool isHovered) const {
    for (const auto& object : activeOnHoveredObjects) object->SetActive(isHovered);
}

}  // namespace Kelmor
