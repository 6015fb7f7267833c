/*
 * Applies the values from the base's channels to the raycasting of a canvas, and leaves the active
 * state of objects alone.
 */
#include "orvex/activator/GraphicRasycastActivator.h"

#include "engine/reflect/Type.h"
#include "engine/render/Canvas.h"

namespace Orvex {

ENGINE_REGISTER(GraphicRasycastActivator);

void GraphicRasycastActivator::Describe(Engine::Type<GraphicRasycastActivator>& type) {
    type.Base<BaseActivator>().Required("raycaster", &GraphicRasycastActivator::raycaster);
}

void GraphicRasycastActivator::SetActiveTarget(bool isActive) const {
    raycaster->SetRaycasting(isActive);
}

}  // namespace Orvex
