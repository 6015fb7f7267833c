/*
 * Finds what would take a press by climbing from the hit object through its parents. Only the
 * front-most hit is followed, so an object without handlers blocks whatever lies behind it.
 */
#include "engine/ui/PointerTarget.h"

#include "engine/input/Handlers.h"
#include "engine/render/Raycast.h"
#include "engine/ui/widgets/Selectable.h"

namespace Engine {

PointerTarget PointerTarget::At(Vec2 screenPoint) {
    const std::vector<RaycastHit> hits = RaycastAll(screenPoint);
    return hits.empty() ? PointerTarget() : Of(*hits.front().object);
}

PointerTarget PointerTarget::Of(Object& hit) {
    using Handlers::AnyOn;
    for (Object* object = &hit; object; object = object->Parent()) {
        if (!AnyOn<ClickHandler>(*object) && !AnyOn<PressHandler>(*object) && !AnyOn<DragHandler>(*object)) continue;
        const Selectable* control = FindEnabled<Selectable>(*object);
        // A locked control is still the receiver; the climb does not go on to an ancestor.
        return {&hit, object, !control || control->CanInteract()};
    }
    return {&hit};
}

}  // namespace Engine
