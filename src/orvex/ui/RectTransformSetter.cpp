/*
 * A name picks presets from the list, and the matches are applied to the component's own
 * rectangle, at creation with the default name and later through the action. Presets that share a
 * name stack, so a later one overwrites just the parts it switches on.
 */
#include "orvex/ui/RectTransformSetter.h"

#include "engine/core/Application.h"
#include "engine/platform/Screen.h"
#include "engine/reflect/Type.h"
#include "engine/scene/Transform.h"
#include "orvex/utility/DebugManager.h"

namespace Orvex {

void RectTransformSetter::Settings::Describe(Engine::Type<Settings>& type) {
    DescribeFields(type).Required("name", &Settings::name);
}

ENGINE_REGISTER(RectTransformSetter);

void RectTransformSetter::Describe(Engine::Type<RectTransformSetter>& type) {
    type.Field("settings", &RectTransformSetter::settings)
        .Field("isActive", &RectTransformSetter::isActive)
        .Field("mobileOnly", &RectTransformSetter::mobileOnly)
        .Field("defaultTarget", &RectTransformSetter::defaultTarget)
        .Action("SetRect", &RectTransformSetter::SetRect);
}

void RectTransformSetter::SetRect(std::string_view targetName) const {
    // An empty name stops here, so a component without a default target leaves its rectangle alone
    // at creation.
    if (targetName.empty() || !IsActive()) return;
    DebugManager::Log(targetName, this);
    for (const Settings& preset : settings) {
        if (preset.name == targetName) preset.Apply(GetTransform());
    }
}

bool RectTransformSetter::IsActive() const {
    return isActive && (!mobileOnly || Engine::Service<Engine::Screen>().IsMobile());
}

}  // namespace Orvex
