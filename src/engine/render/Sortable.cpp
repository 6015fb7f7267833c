/*
 * Holds the layer and order that place a component in the drawing order, and invalidates the draw
 * list when either changes or the component is switched on or off. An unknown layer makes the
 * setter throw, while the rule reports one that is already in the field.
 */
#include "engine/render/Sortable.h"

#include <fmt/format.h>

#include "engine/reflect/Type.h"
#include "engine/render/Layers.h"
#include "engine/render/frame/DrawList.h"

namespace Engine {

ENGINE_REGISTER(SortingGroup);

void Sortable::Describe(Type<Sortable>& type) {
    type.Field("sortingLayer", &Sortable::sortingLayer)
        .Field("sortingOrder", &Sortable::sortingOrder)
        .Action("SetSortingOrder", &Sortable::SetSortingOrder)
        .Rule(&Sortable::CheckLayers);
}

void Sortable::SetSortingLayer(std::string name) {
    // Setting the present name again returns before the check, so it neither throws nor
    // invalidates.
    if (name == sortingLayer) return;
    // Checked before the assignment, so that a throw leaves the old layer in place.
    if (!Layers::Current().HasSortingLayer(name)) {
        throw std::invalid_argument(fmt::format("unknown sorting layer '{}'", name));
    }
    sortingLayer = std::move(name);
    DrawList::Invalidate();
}

void Sortable::SetSortingOrder(int order) {
    if (std::exchange(sortingOrder, order) != order) DrawList::Invalidate();
}

void Sortable::OnEnabled() {
    DrawList::Invalidate();
}

void Sortable::OnDisabled() {
    DrawList::Invalidate();
}

// The two checks are independent, so one run can report both layers.
void Sortable::CheckLayers(Findings& findings) const {
    const Layers& known = Layers::Current();
    if (!known.HasSortingLayer(sortingLayer)) {
        findings.Error(fmt::format("unknown sorting layer '{}'", sortingLayer), "sortingLayer");
    }
    if (!known.HasLayer(GetObject().Layer())) findings.Error(fmt::format("unknown layer '{}'", GetObject().Layer()));
}

}  // namespace Engine
