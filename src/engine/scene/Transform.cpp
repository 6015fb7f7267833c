/*
 * Keeps an object's pose and rectangle, and works out its world matrix only when asked. Setters
 * store a value and, if it changed, mark this transform and those below as stale; `LocalToWorld`
 * then rebuilds what it needs through the parents. Size is different: `RefreshSize` updates it at
 * once, passes the change down to the children and notifies components.
 */
#include "engine/scene/Transform.h"

#include "engine/reflect/Type.h"

namespace Engine {
namespace {

/// Under a mirror, turning left looks like turning right.
float Handedness(const Transform& transform) {
    const Vec2 scale = transform.WorldScale();
    return scale.x * scale.y < 0 ? -1 : 1;
}

}  // namespace

ENGINE_REGISTER(Transform);

// The pose is written on the object itself, so there are no fields here.
void Transform::Describe(Type<Transform>& type) {
    type.Action("SetPosition", &Transform::SetAnchoredPosition)
        .Action("SetRotation", &Transform::SetLocalRotation)
        .Action("SetScale", &Transform::SetLocalScale)
        .Action("SetSize", &Transform::SetSizeDelta);
}

void Transform::SetAnchoredPosition(Vec2 position) {
    if (std::exchange(anchoredPosition, position) != position) InvalidateWorld();
}

void Transform::SetLocalRotation(float degrees) {
    degrees = WrapDegrees(degrees);
    // Compared after wrapping, so setting 370 over a stored 10 changes nothing.
    if (std::exchange(rotation, degrees) != degrees) InvalidateWorld();
}

void Transform::SetLocalScale(Vec2 newScale) {
    if (std::exchange(scale, newScale) != newScale) InvalidateWorld();
}

const Affine& Transform::LocalToWorld() const {
    if (isWorldStale) {
        localToWorld = Affine::FromPose(LocalPosition(), rotation, scale);
        if (const Transform* parent = ParentTransform()) localToWorld = parent->LocalToWorld() * localToWorld;
        isWorldStale = false;
    }
    return localToWorld;
}

void Transform::SetWorldPosition(Vec2 position) {
    const Transform* parent = ParentTransform();
    if (!parent) return SetLocalPosition(position);
    // Under a parent scaled to nothing every place is the same place; keep the one it has for when that ends.
    if (std::isnormal(parent->LocalToWorld().Determinant())) SetLocalPosition(parent->ToLocal(position));
}

float Transform::WorldRotation() const {
    const Transform* parent = ParentTransform();
    // With a mirrored parent at 30 degrees, a local 20 reads as 10 in the world;
    // `SetWorldRotation` turns 10 back into (10 - 30) * -1 = 20.
    return parent ? WrapDegrees(parent->WorldRotation() + rotation * Handedness(*parent)) : rotation;
}

void Transform::SetWorldRotation(float degrees) {
    const Transform* parent = ParentTransform();
    SetLocalRotation(parent ? (degrees - parent->WorldRotation()) * Handedness(*parent) : degrees);
}

Vec2 Transform::WorldScale() const {
    const Transform* parent = ParentTransform();
    return parent ? parent->WorldScale() * scale : scale;
}

void Transform::SetSizeDelta(Vec2 delta) {
    sizeDelta = delta;
    RefreshSize();
}

void Transform::SetAnchors(Vec2 min, Vec2 max) {
    if (min == anchorMin && max == anchorMax) return;
    anchorMin = min;
    anchorMax = max;
    // Anchors that move together can shift the object without changing its size, and then
    // `RefreshSize` returns before it invalidates.
    InvalidateWorld();
    RefreshSize();
}

void Transform::SetPivot(Vec2 newPivot) {
    if (std::exchange(pivot, newPivot) != newPivot) InvalidateWorld();
}

const Transform* Transform::ParentTransform() const {
    const Object* parent = GetObject().Parent();
    return parent ? &parent->GetTransform() : nullptr;
}

Rect Transform::ParentRect() const {
    const Transform* parent = ParentTransform();
    return parent ? parent->LocalRect() : Rect();
}

Vec2 Transform::AnchorPoint() const {
    const Rect parent = ParentRect();
    // For a parent 200 wide with a centred pivot, `min.x` is -100; anchors 0 and 1 with pivot 0.5
    // give -100 + 200 * 0.5 = 0.
    return parent.min + parent.Size() * glm::mix(anchorMin, anchorMax, pivot);
}

void Transform::CopyFrom(const Transform& other) {
    // The setters fit the values to this object's own parent; size and matrix are derived again,
    // not copied.
    SetAnchoredPosition(other.anchoredPosition);
    SetLocalRotation(other.rotation);
    SetLocalScale(other.scale);
    SetAnchors(other.anchorMin, other.anchorMax);
    SetPivot(other.pivot);
    SetSizeDelta(other.sizeDelta);
}

void Transform::InvalidateWorld() {
    // Whatever lies below a stale transform is stale too, since computing a child's matrix first
    // computes its parent's. So the walk can stop here.
    if (std::exchange(isWorldStale, true)) return;
    for (const auto& child : GetObject().children) child->transform->InvalidateWorld();
}

void Transform::RefreshSize() {
    // Under a parent 200 wide, anchors 0.25 and 0.75 with a delta of 10 give 100 + 10 = 110.
    const Vec2 newSize = AnchorSpan() + sizeDelta;
    if (std::exchange(size, newSize) == newSize) return;
    InvalidateWorld();
    const Object& object = GetObject();
    // Children settle first, so `OnResized` here sees their new sizes, and `OnChildResized` from
    // them arrives before it.
    for (size_t i = 0; i < object.children.size(); ++i) object.children[i]->transform->RefreshSize();
    for (size_t i = 0; i < object.components.size(); ++i) object.components[i]->Notify(&Component::OnResized);
    if (const Object* parent = object.Parent()) {
        for (size_t i = 0; i < parent->components.size(); ++i)
            parent->components[i]->Notify(&Component::OnChildResized);
    }
}

}  // namespace Engine
