/*
 * The text is written once, at start. A product called Game at version 1.2 gives "Game ver. 1.2"
 * with the title and "1.2" without it.
 */
#include "orvex/ui/UIGameVersion.h"

#include <fmt/format.h>

#include <string>

#include "engine/platform/Product.h"
#include "engine/reflect/Type.h"
#include "engine/text/Text.h"

namespace Orvex {

ENGINE_REGISTER(UIGameVersion);

void UIGameVersion::Describe(Engine::Type<UIGameVersion>& type) {
    type.Required("versionText", &UIGameVersion::versionText).Field("withGameTitle", &UIGameVersion::withGameTitle);
}

void UIGameVersion::OnStarted() {
    // Made a string so that both branches below have the same type.
    const std::string version(Engine::Product::Version());
    versionText->SetText(withGameTitle ? fmt::format("{} ver. {}", Engine::Product::Name(), version) : version);
}

}  // namespace Orvex
