/*
 * Maps the names that clips use for their tracks to functions that find, read and write the
 * property and read its keys. The functions in a table entry work on the base type Tracked and on
 * variants, so an animator can treat a position, a color and a sprite alike. A track's name leads
 * to an entry through Find, its readKeys makes the keys, Evaluate gives their value at a time, and
 * Mix blends that with another value before set writes it.
 */
#include "engine/animation/AnimatedProperty.h"

#include "engine/reflect/Type.h"
#include "engine/render/CanvasGroup.h"
#include "engine/render/Image.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Transform.h"
#include "engine/tween/KeyReader.h"

namespace Engine {
namespace {

template <class T>
PropertyKeys ReadSmooth(const KeyReader& keys, const Node& track) {
    return keys.Smooth<T>(track);
}

PropertyKeys ReadPoints(const KeyReader& keys, const Node& track) {
    return keys.Points(track);
}

PropertyKeys ReadSwitches(const KeyReader& keys, const Node& track) {
    return keys.Stepped<bool>(track, [](const Node& value) { return value.Bool(); });
}

PropertyKeys ReadSprites(const KeyReader& keys, const Node& track) {
    return keys.Stepped<Sprite*>(track, [](const Node& name) {
        Ref<Sprite> sprite;
        Reader().Read(sprite, name);
        return sprite.Get();
    });
}

// The object is a target in its own right, for "active"; for the other types it is asked for the
// component, and the result may be null.
template <class Target>
Tracked* FindTarget(Object& object) {
    if constexpr (std::same_as<Target, Object>) {
        return &object;
    } else {
        return object.GetComponent<Target>();
    }
}

// GET and SET are template arguments, so the lambdas capture nothing and can become plain function
// pointers in a constant table. The casts hold only for a target that came from this entry's own
// findTarget, and std::get throws if the value is of another kind than the getter's.
template <class Target, auto GET, auto SET>
constexpr AnimatedProperty Property(std::string_view name, PropertyKeys (*readKeys)(const KeyReader&, const Node&),
                                    Tracked* (*findTarget)(Object&) = &FindTarget<Target>) {
    using Value = std::invoke_result_t<decltype(GET), const Target&>;
    return {name, findTarget,
            [](const Tracked& target) { return PropertyValue(std::invoke(GET, static_cast<const Target&>(target))); },
            [](Tracked& target, const PropertyValue& value) {
                std::invoke(SET, static_cast<Target&>(target), std::get<Value>(value));
            },
            readKeys};
}

constexpr AnimatedProperty Relative(AnimatedProperty property) {
    property.isRelative = true;
    return property;
}

template <int AXIS>
float Coordinate(const Transform& transform) {
    return transform.AnchoredPosition()[AXIS];
}

// The other axis is read back and written unchanged, so tracks for "x" and "y" can drive one
// object together.
template <int AXIS>
void SetCoordinate(Transform& transform, float coordinate) {
    Vec2 position = transform.AnchoredPosition();
    position[AXIS] = coordinate;
    transform.SetAnchoredPosition(position);
}

/// From -180 to 180 as clips have it, so that blending to a small angle does not go the long way round.
float SignedRotation(const Transform& transform) {
    // 350 becomes -10 and 190 becomes -170.
    return std::remainder(transform.LocalRotation(), 360.0f);
}

// An alpha is that of the object's group if it has one, and otherwise that of its graphic.
Tracked* FindFaded(Object& object) {
    Tracked* group = object.GetComponent<CanvasGroup>();
    return group ? group : object.GetComponent<Graphic>();
}

// The static cast relies on FindFaded, which returns a CanvasGroup, a Graphic or null; another
// component here would be undefined behavior.
float Alpha(const Component& faded) {
    const auto* group = dynamic_cast<const CanvasGroup*>(&faded);
    return group ? group->Alpha() : static_cast<const Graphic&>(faded).Alpha();
}

void SetAlpha(Component& faded, float alpha) {
    auto* group = dynamic_cast<CanvasGroup*>(&faded);
    return group ? group->SetAlpha(alpha) : static_cast<Graphic&>(faded).SetAlpha(alpha);
}

// "position" and "move" share their functions and differ only in isRelative. Names must be unique,
// since Find stops at the first match.
constexpr AnimatedProperty PROPERTIES[] = {
    Property<Transform, &Transform::AnchoredPosition, &Transform::SetAnchoredPosition>("position", ReadPoints),
    Relative(Property<Transform, &Transform::AnchoredPosition, &Transform::SetAnchoredPosition>("move", ReadPoints)),
    Property<Transform, &Coordinate<0>, &SetCoordinate<0>>("x", ReadSmooth<float>),
    Property<Transform, &Coordinate<1>, &SetCoordinate<1>>("y", ReadSmooth<float>),
    Property<Transform, &SignedRotation, &Transform::SetLocalRotation>("rotation", ReadSmooth<float>),
    Property<Transform, &Transform::LocalScale, &Transform::SetLocalScale>("scale", ReadSmooth<Vec2>),
    Property<Transform, &Transform::SizeDelta, &Transform::SetSizeDelta>("size", ReadPoints),
    Property<Graphic, &Graphic::GetColor, &Graphic::SetColor>("color", ReadSmooth<Color>),
    Property<Component, &Alpha, &SetAlpha>("alpha", ReadSmooth<float>, FindFaded),
    Property<Image, &Image::FillAmount, &Image::SetFillAmount>("fillAmount", ReadSmooth<float>),
    Property<Image, &Image::GetSprite, &Image::SetSprite>("sprite", ReadSprites),
    Property<Object, &Object::IsActiveSelf, &Object::SetActive>("active", ReadSwitches),
};

}  // namespace

// The result points into a constant table that lasts as long as the program, so it can be kept,
// and two pointers are equal exactly when the property is the same.
const AnimatedProperty* AnimatedProperty::Find(std::string_view name) {
    const auto* found = std::ranges::find(PROPERTIES, name, &AnimatedProperty::name);
    return found == std::end(PROPERTIES) ? nullptr : found;
}

PropertyValue Evaluate(const PropertyKeys& keys, float time) {
    return std::visit([time](const auto& held) { return PropertyValue(held.Evaluate(time)); }, keys);
}

// The kind of `to` decides how to mix: floats 2 and 6 at 0.25 give 3, while a bool or a sprite
// gives `to` even at 0. If `from` holds another kind than a mixable `to`, std::get throws.
PropertyValue Mix(const PropertyValue& from, const PropertyValue& to, float t) {
    const auto mix = [&]<class T>(const T& end) -> PropertyValue {
        if constexpr (std::same_as<T, bool> || std::is_pointer_v<T>) {
            return end;
        } else {
            return Lerp(std::get<T>(from), end, t);
        }
    };
    return std::visit(mix, to);
}

}  // namespace Engine
