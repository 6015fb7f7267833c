/*
 * Announces through one event shared by all graphics that a preferred size may have changed, and
 * gives the transform's rectangle as the default bounds.
 */
#include "engine/render/Graphic.h"

#include "engine/core/Application.h"
#include "engine/reflect/Type.h"
#include "engine/scene/Transform.h"

namespace Engine {
namespace {

struct GraphicEvents {
    Event<Graphic&> onPreferredSizeChanged;
};

}  // namespace

ENGINE_REGISTER(HitArea);

void Graphic::Describe(Type<Graphic>& type) {
    type.Base<Sortable>()
        .Field("color", &Graphic::color)
        .Field("colorFill", &Graphic::colorFill)
        .Field("blend", &Graphic::blend)
        .Field("raycastTarget", &Graphic::raycastTarget)
        .Field("revealedBy", &Graphic::revealedBy)
        .Action("SetColor", &Graphic::SetColor)
        .Action("SetAlpha", &Graphic::SetAlpha)
        .Action("SetRaycastTarget", &Graphic::SetRaycastTarget);
}

Rect Graphic::LocalBounds() {
    return GetTransform().LocalRect();
}

Event<Graphic&>& Graphic::OnPreferredSizeChanged() {
    return Service<GraphicEvents>().onPreferredSizeChanged;
}

void Graphic::OnEnabled() {
    Sortable::OnEnabled();
    OnPreferredSizeChanged().Raise(*this);
}

void Graphic::OnDisabled() {
    Sortable::OnDisabled();
    // Raised directly, so that it does not depend on what `IsActiveAndEnabled` says while the
    // graphic is being disabled.
    OnPreferredSizeChanged().Raise(*this);
}

void Graphic::PreferredSizeChanged() {
    // A disabled graphic stays silent; `OnEnabled` raises the event later, so no change is lost.
    if (IsActiveAndEnabled()) OnPreferredSizeChanged().Raise(*this);
}

}  // namespace Engine
