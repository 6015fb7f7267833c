#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/Transform.h"

namespace Kelmor {

class RigCar;

/// Whether a body skin's name begins with `prefix`, which may have white space around it.
bool HasSkinPrefix(std::string_view skin, std::string_view prefix);

/// Where the pieces of a decoration sit on the bodies whose skin names begin with `carSkin`.
struct PropsCarSettings {
    struct Settings {
        static void Describe(Engine::Type<Settings>& type);

        void ApplySettings() const;
        void SaveSettings(const Engine::Transform& transform);

        Engine::Ref<Engine::Transform> targetTransform;
        Engine::Vec2 localPosition{0};
        float localRotation = 0;
        Engine::Vec2 localScale{1};
    };

    static void Describe(Engine::Type<PropsCarSettings>& type);

    bool IsSkinMatch(std::string_view skin) const { return HasSkinPrefix(skin, carSkin); }
    // These two do nothing for a skin that does not match.
    void ApplyPositions(std::string_view skinName) const;
    /// Notes the present pose of `transform` and of everything under it.
    void SavePositions(std::string_view skinName, const Engine::Transform& transform);

    std::string carSkin;
    std::vector<Settings> settings;
};

/// A decoration on a car, such as a roof load, which knows its place on each body.
class PropsCar : public Engine::Component {
public:
    static void Describe(Engine::Type<PropsCar>& type);

    /// Of several settings that match, the later wins.
    void ApplyProps(std::string_view skinName, RigCar& car);
    /// For authoring: keeps the present pose as the one for the body that its car previews.
    void SaveProps();

private:
    std::vector<PropsCarSettings> propsSettings;
    Engine::Ref<RigCar> rigCar;
};

}  // namespace Kelmor
