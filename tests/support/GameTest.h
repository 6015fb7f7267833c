#pragma once

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "engine/content/AssetLibrary.h"
#include "engine/core/Application.h"
#include "engine/scene/Scenes.h"
#include "engine/scene/Transform.h"
#include "support/TemporaryFolder.h"

namespace Testing {

/// A seeded, headless application on the fixtures and the shipped content, with a data folder of its own. A warning or
/// an error that the test does not take fails it.
class GameTest : public testing::Test {
protected:
    static constexpr float FRAME = 1.0f / 60;

    GameTest();
    ~GameTest() override;
    /// The scenes go while the members of a derived fixture, which their last hooks may call, are still there.
    void TearDown() override { Engine::App().onCloseScenes.Raise(); }

    /// Ends the application and starts another on the same data folder and the same added files.
    void Restart(bool checkingContent = false);
    const std::filesystem::path& DataFolder() const { return dataFolder; }

    /// Content that exists only in this test. Its assets hide shipped ones of the same name, and must all be added
    /// before the first asset is used.
    void AddFile(const std::string& name, const std::string& text);
    void AddAssets(const std::string& yaml);
    /// Loads a scene from its text, and runs the frame that creates, enables and starts it.
    void LoadScene(const std::string& yaml, const std::string& name = "test");
    /// What the content check says of the files added so far, with the asset files read on a thread as the game
    /// reads them, or as they are needed.
    enum class ReadAhead { No, Yes };
    std::vector<std::string> CheckContent(ReadAhead readAhead = ReadAhead::No);

    void RunFrames(int count = 1);
    void RunSeconds(float seconds);

    /// The one object, active or not, whose path ends so; or its component.
    static Engine::Object& Find(std::string_view path);
    template <class T>
    static T& Find(std::string_view path) {
        return *Engine::Ref<T>(Find(path).GetComponent<T>());
    }
    template <class T>
    static T& Asset(std::string_view name) {
        return Engine::Assets().Get<T>(name);
    }

    /// The messages logged since they were last taken.
    std::vector<std::string> TakeErrors() { return Take(Engine::LogLevel::Error); }
    std::vector<std::string> TakeWarnings() { return Take(Engine::LogLevel::Warning); }
    std::vector<std::string> TakeInfos() { return Take(Engine::LogLevel::Info); }

private:
    std::vector<std::string> Take(Engine::LogLevel level);

    TemporaryFolder temporary;
    std::filesystem::path dataFolder = temporary / "data";  // Saves go in a folder beside it.
    std::vector<std::pair<std::string, std::string>> addedFiles;
    std::vector<Engine::LogEntry> log;
    std::optional<Engine::Application> application;
};

}  // namespace Testing
