/*
 * Lets an object override what it asks of layout, or stay out of it. LayoutComponent calls Amend
 * once the group or graphic has given its request, so the values here win.
 */
#include "engine/ui/layout/LayoutElement.h"

#include "engine/core/Application.h"
#include "engine/reflect/Type.h"
#include "engine/ui/layout/LayoutUpdater.h"

namespace Engine {

ENGINE_REGISTER(LayoutElement);

void LayoutElement::Describe(Type<LayoutElement>& type) {
    type.Field("minSize", &LayoutElement::minSize)
        .Field("preferredSize", &LayoutElement::preferredSize)
        .Field("flexible", &LayoutElement::flexible)
        .Field("ignoreLayout", &LayoutElement::ignoreLayout)
        .Action("SetIgnoreLayout", &LayoutElement::SetIgnoreLayout);
}

bool LayoutElement::IsIgnored(const Object& object) {
    // A disabled element does not count, so its object takes part in layout again.
    const LayoutElement* element = FindEnabled<LayoutElement>(object);
    return element && element->ignoreLayout;
}

void LayoutElement::SetIgnoreLayout(bool ignore) {
    // Setting the same value again marks nothing.
    if (std::exchange(ignoreLayout, ignore) != ignore) MarkParentDirty();
}

void LayoutElement::Amend(SizeRequest& request, Axis axis) {
    UpdateSizes(axis);
    // A negative size leaves the request as it is, while zero is a real value. A preferred size of
    // -1 by 40 keeps the measured width and sets the height to 40.
    if (Along(minSize, axis) >= 0) request.min = Along(minSize, axis);
    if (Along(preferredSize, axis) >= 0) request.preferred = Along(preferredSize, axis);
    if (Along(flexible, axis) >= 0) request.flexible = Along(flexible, axis);
}

// An ignored object is a tree of its own, so marking it alone would not reach the group that it leaves.
void LayoutElement::MarkParentDirty() {
    MarkDirty();
    if (Object* parent = GetObject().Parent()) Service<LayoutUpdater>().MarkDirty(*parent);
}

}  // namespace Engine
