/*
 * Filters flyers by type and shows some objects while an accepted one hovers; the caller must ask
 * Accepts before DropPamphlet, which raises its event for any flyer.
 */
#include "kelmor/pamphlet/PamphletDropArea.h"

#include "engine/reflect/Type.h"
#include "kelmor/pamphlet/PamphletUI.h"

namespace Kelmor {

ENGINE_REGISTER(PamphletDropArea);

void PamphletDropArea::Describe(Engine::Type<PamphletDropArea>& type) {
    type.Field("activeOnHoveredObjects", &PamphletDropArea::activeOnHoveredObjects)
        .Field("pamphletType", &PamphletDropArea::pamphletType)
        .Action("SetPamphletType", &PamphletDropArea::SetPamphletType)
        .Action("DropPamphlet", &PamphletDropArea::DropPamphlet);
}

bool PamphletDropArea::Accepts(const PamphletUI& pamphletUI) const {
    // The wildcard counts only on the area's side: a Gov area refuses a Demo flyer, and one of
    // type All as well.
    return pamphletType == PamphletType::All || pamphletType == pamphletUI.GetPamphletType();
}

void PamphletDropArea::SetHoveredState(bool isHovered, const PamphletUI& pamphletUI) const {
    if (Accepts(pamphletUI)) ShowHoverObjects(isHovered);
}

void PamphletDropArea::ShowHoverObjects(bool isShown) const {
    for (const auto& object : activeOnHoveredObjects) object->SetActive(isShown);
}

}  // namespace Kelmor
