#pragma once

#include <CLI/CLI.hpp>
#include <glm/vec2.hpp>

#include <filesystem>
#include <optional>
#include <string>

#include "engine/core/Application.h"

namespace Brennock {

/// How the game is to be started, whether by a player or by a play-test.
struct LaunchOptions {
    void AddTo(CLI::App& program);

    Engine::ApplicationOptions ForApplication() const;
    /// Sets up the running application and asks for its first scene, or for `scene` in its place.
    void Start(const std::string& scene = {}) const;

    std::string configuration = "full";
    bool touch = false;
    std::optional<glm::ivec2> size;
    std::filesystem::path dataFolder;
    std::filesystem::path contentFolder;
};

}  // namespace Brennock
