#pragma once

#include "engine/core/Math.h"
#include "engine/scene/Component.h"

namespace Engine {

/// An object's pose and rectangle. The pivot is its origin; the anchors tie it to the parent's rectangle. Things in the
/// world mostly have no size, and then the anchored and the local position are the same.
class Transform final : public Component {
public:
    static void Describe(Type<Transform>& type);

    // Pose within the parent. Angles are degrees, counter-clockwise, and read back in [0, 360).
    /// Of the pivot, from the anchors.
    Vec2 AnchoredPosition() const { return anchoredPosition; }
    void SetAnchoredPosition(Vec2 position);
    /// Of the pivot, from the parent's pivot.
    Vec2 LocalPosition() const { return AnchorPoint() + anchoredPosition; }
    void SetLocalPosition(Vec2 position) { SetAnchoredPosition(position - AnchorPoint()); }
    float LocalRotation() const { return rotation; }
    void SetLocalRotation(float degrees);
    Vec2 LocalScale() const { return scale; }
    void SetLocalScale(Vec2 newScale);

    // Pose in the world. On an overlay canvas the world is the screen, in pixels from the bottom left.
    const Affine& LocalToWorld() const;
    Vec2 WorldPosition() const { return LocalToWorld().origin; }
    void SetWorldPosition(Vec2 position);
    float WorldRotation() const;
    void SetWorldRotation(float degrees);
    /// The product of the scales down to here.
    Vec2 WorldScale() const;
    Vec2 ToWorld(Vec2 localPoint) const { return LocalToWorld().Point(localPoint); }
    Vec2 ToLocal(Vec2 worldPoint) const { return LocalToWorld().Inverse().Point(worldPoint); }

    // The rectangle. Anchors and pivot are fractions, from (0, 0) at the bottom left to (1, 1).
    Vec2 Size() const { return size; }
    /// Keeps the anchors and the pivot where they are.
    void SetSize(Vec2 newSize) { SetSizeDelta(newSize - AnchorSpan()); }
    /// How much larger it is than the space between its anchors.
    Vec2 SizeDelta() const { return sizeDelta; }
    void SetSizeDelta(Vec2 delta);
    /// Around the pivot.
    Rect LocalRect() const { return {-pivot * size, (1.0f - pivot) * size}; }
    Vec2 WorldCenter() const { return ToWorld(LocalRect().Center()); }
    Vec2 Pivot() const { return pivot; }
    Vec2 AnchorMin() const { return anchorMin; }
    Vec2 AnchorMax() const { return anchorMax; }
    /// These two keep the anchored position and the size delta, so the rectangle moves.
    void SetAnchors(Vec2 min, Vec2 max);
    void SetPivot(Vec2 newPivot);

private:
    friend class Object;

    const Transform* ParentTransform() const;
    Rect ParentRect() const;
    Vec2 AnchorPoint() const;
    Vec2 AnchorSpan() const { return ParentRect().Size() * (anchorMax - anchorMin); }
    void CopyFrom(const Transform& other);
    void InvalidateWorld();
    void RefreshSize();

    Vec2 anchoredPosition;
    float rotation = 0;
    Vec2 scale{1, 1};
    Vec2 anchorMin{0.5f}, anchorMax{0.5f}, pivot{0.5f};
    Vec2 sizeDelta;
    Vec2 size;  // Follows from the above and the parent's size.

    mutable Affine localToWorld;
    mutable bool isWorldStale = true;  // And then so is that of everything below.
};

}  // namespace Engine
