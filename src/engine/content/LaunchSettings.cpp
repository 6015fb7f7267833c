/*
 * Describes a global asset to the reflection layer, with a rule that its first scene must exist,
 * and lets one of its named configurations take effect through the asset library.
 */
#include "engine/content/LaunchSettings.h"

#include <fmt/format.h>

#include "engine/content/AssetLibrary.h"
#include "engine/reflect/Type.h"
#include "engine/scene/Scenes.h"

namespace Engine {

ENGINE_REGISTER(LaunchSettings);

void LaunchSettings::Describe(Type<LaunchSettings>& type) {
    type.Required("firstScene", &LaunchSettings::firstScene)
        .Required("configurations", &LaunchSettings::configurations)
        .Rule(&LaunchSettings::CheckFirstScene);
}

void LaunchSettings::Choose(const std::string& configuration) const {
    const auto chosen = configurations.find(configuration);
    if (chosen == configurations.end())
        throw std::runtime_error(fmt::format("the content has no configuration '{}'", configuration));
    // An edition may be listed without an asset. Choosing it changes nothing, whereas a name that
    // is not listed throws.
    if (chosen->second) Assets().ChooseGlobal(*chosen->second);
}

void LaunchSettings::CheckFirstScene(Findings& findings) const {
    if (!Scenes::Exists(firstScene)) findings.Error(fmt::format("unknown scene '{}'", firstScene), "firstScene");
}

}  // namespace Engine
