#pragma once

#include <string_view>
#include <variant>

#include "engine/tween/Keyframes.h"

namespace Engine {

class KeyReader;
class Object;
class Sprite;
class Tracked;

using PropertyValue = std::variant<float, Vec2, Color, bool, Sprite*>;
using PropertyKeys = std::variant<Curve, Keyframes<Vec2>, Keyframes<Color>, SteppedKeys<bool>, SteppedKeys<Sprite*>>;

/// Something about an object that a clip can have a track for, such as its position or its alpha.
struct AnimatedProperty {
    /// None for an unknown name.
    static const AnimatedProperty* Find(std::string_view name);

    std::string_view name;
    /// The object itself or the component of it that has the property, or none.
    Tracked* (*findTarget)(Object& object);
    PropertyValue (*get)(const Tracked& target);
    void (*set)(Tracked& target, const PropertyValue& value);
    PropertyKeys (*readKeys)(const KeyReader& keys, const Node& track);
    /// Its keys are points, added to the value that the animator found.
    bool isRelative = false;
};

PropertyValue Evaluate(const PropertyKeys& keys, float time);
/// Both are of one kind. What cannot be mixed, such as a sprite, is `to` from the start.
PropertyValue Mix(const PropertyValue& from, const PropertyValue& to, float t);

}  // namespace Engine
