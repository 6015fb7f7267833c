/*
 * Takes the game from its launch arguments to its first scene, in steps that must keep their
 * order. AddTo binds the options to the fields of a LaunchOptions, and parsing fills them.
 * ForApplication then gives the folders for building the application, and Start needs that
 * application's services. The window size is checked here but left to the caller to use.
 */
#include "app/LaunchOptions.h"

#include <fmt/format.h>

#include "engine/content/AssetLibrary.h"
#include "engine/content/LaunchSettings.h"
#include "engine/localization/NumberText.h"
#include "engine/platform/Paths.h"
#include "engine/platform/Screen.h"
#include "engine/scene/Scenes.h"
#include "orvex/utility/configuration/StartGameConfigurationSO.h"

namespace Brennock {

using namespace Engine;

namespace {

constexpr int SMALLEST_SIDE = 160, LARGEST_SIDE = 8192;

// Cuts "1280x720" at the first 'x' into 1280 and 720. A side that does not parse counts as 0,
// which is below the smallest, so it ends in the same error as one out of range.
glm::ivec2 ParseSize(std::string_view text) {
    const size_t cross = text.find('x');
    const auto side = [](std::string_view digits) {
        const int pixels = NumberText::ParseInt(digits).value_or(0);
        if (pixels >= SMALLEST_SIDE && pixels <= LARGEST_SIDE) return pixels;
        throw CLI::ValidationError("--size",
                                   fmt::format("expected WxH, each from {} to {}", SMALLEST_SIDE, LARGEST_SIDE));
    };
    return {side(text.substr(0, cross)), side(cross == std::string_view::npos ? "" : text.substr(cross + 1))};
}

}  // namespace

void LaunchOptions::AddTo(CLI::App& program) {
    program.add_option("--config", configuration, "Which edition to play")
        ->check(CLI::IsMember({"full", "demo", "exhibition", "cheat"}));
    program.add_flag("--touch", touch, "Behave as on a tablet, with the mouse as a finger");
    // Like the bound fields, this callback holds on to the object, which must stay where it is
    // until parsing is over.
    program
        .add_option_function<std::string>(
            "--size", [this](const std::string& text) { size = ParseSize(text); }, "Of the window, in pixels")
        ->type_name("WxH");
    program.add_option("--data-dir", dataFolder, "Where saves and preferences go")->type_name("DIR");
    program.add_option("--content", contentFolder, "A cooked content folder")->check(CLI::ExistingDirectory);
}

ApplicationOptions LaunchOptions::ForApplication() const {
    return {.contentFolders = {contentFolder.empty() ? Paths::ShippedContentFolder() : contentFolder},
            .dataFolder = dataFolder};
}

void LaunchOptions::Start(const std::string& scene) const {
    Service<Screen>().SetMobile(touch);
    const auto& settings = Assets().Global<LaunchSettings>();
    settings.Choose(configuration);
    Orvex::StartGameConfigurationSO::Instance();  // Its first use applies its switches.
    const std::string& first = scene.empty() ? settings.FirstScene() : scene;
    // The exception leaves through the program's callback, so RunCommandLine shows this text and
    // returns 1.
    if (!Scenes::Exists(first)) throw std::runtime_error(fmt::format("the content has no scene '{}'", first));
    AllScenes().Load(first);
}

}  // namespace Brennock
