#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/Component.h"
#include "orvex/ui/RectOverrides.h"

namespace Orvex {

/// Named presets for its own rectangle.
class RectTransformSetter : public Engine::Component {
public:
    struct Settings : RectOverrides {
        static void Describe(Engine::Type<Settings>& type);

        std::string name;
    };

    static void Describe(Engine::Type<RectTransformSetter>& type);

    /// Applies every preset of that name, in order.
    void SetRect(std::string_view targetName) const;

protected:
    void OnCreated() override { SetRect(defaultTarget); }
    bool IsActive() const;

private:
    std::vector<Settings> settings;
    bool isActive = false;
    bool mobileOnly = false;
    std::string defaultTarget;
};

}  // namespace Orvex
