/*
 * Works out the size an object asks for and reports layout changes to the updater. An enabled
 * layout group comes before a graphic, and an object with neither starts from an empty request.
 */
#include "engine/ui/layout/LayoutComponent.h"

#include "engine/core/Application.h"
#include "engine/render/Graphic.h"
#include "engine/scene/Transform.h"
#include "engine/ui/layout/LayoutElement.h"
#include "engine/ui/layout/LayoutGroup.h"
#include "engine/ui/layout/LayoutUpdater.h"

namespace Engine {

SizeRequest LayoutComponent::RequestOf(const Object& object, Axis axis) {
    SizeRequest request;
    if (const LayoutGroup* group = FindEnabled<LayoutGroup>(object)) {
        request = group->Measure(axis);
    } else if (Graphic* graphic = FindEnabled<Graphic>(object)) {
        // The height is asked for at the present width, so the width must be set first.
        const float width = object.GetTransform().Size().x;
        request.preferred = axis == Axis::Horizontal ? graphic->PreferredWidth() : graphic->PreferredHeight(width);
    }
    if (LayoutElement* element = FindEnabled<LayoutElement>(object)) element->Amend(request, axis);
    // Comes after the amendment, which can raise the minimum alone: a minimum of 80 with a
    // preferred 50 gives 80.
    request.preferred = std::max(request.preferred, request.min);
    return request;
}

void LayoutComponent::MarkDirty() {
    Service<LayoutUpdater>().MarkDirty(GetObject());
}

}  // namespace Engine
