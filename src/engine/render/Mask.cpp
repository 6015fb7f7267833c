/*
 * Switching a mask on or off invalidates the draw list. A sprite mask with no graphic on its
 * object is reported as an error, since that graphic is what gives the mask its shape.
 */
#include "engine/render/Mask.h"

#include "engine/reflect/Type.h"
#include "engine/render/Graphic.h"
#include "engine/render/frame/DrawList.h"

namespace Engine {

ENGINE_REGISTER(RectMask);
ENGINE_REGISTER(SpriteMask);

void Mask::OnEnabled() {
    DrawList::Invalidate();
}

void Mask::OnDisabled() {
    DrawList::Invalidate();
}

void SpriteMask::Describe(Type<SpriteMask>& type) {
    type.Field("showGraphic", &SpriteMask::showGraphic).Field("reveals", &SpriteMask::reveals).Rule(&SpriteMask::Check);
}

void SpriteMask::Check(Findings& findings) const {
    if (!GetComponent<Graphic>()) findings.Error("a SpriteMask needs a graphic on its object");
}

}  // namespace Engine
