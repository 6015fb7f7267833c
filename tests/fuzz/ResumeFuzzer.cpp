// A playthrough's save file that loads, resumed as the load menu resumes it: the managers, the load, then the booth and
// a few seconds of the day. Each input gets an application of its own. A loaded save must play without an error.

#include "FuzzedGame.h"
#include "engine/content/AssetLibrary.h"
#include "engine/core/Log.h"
#include "engine/platform/Paths.h"
#include "engine/scene/Scenes.h"
#include "kelmor/gameplay/GameManager.h"
#include "kelmor/main_menu/StartGameSettings.h"
#include "orvex/save_system/SaveLoadEventChannelSO.h"
#include "orvex/save_system/SaveManager.h"
#include "orvex/save_system/StringEncryptor.h"
#include "orvex/scene_management/channel/SceneLoadRequestEventChannelSO.h"

namespace {

using namespace Fuzzing;
constexpr float FRAME = 1.0f / 60;

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const Testing::TemporaryFolder temporary;
    Engine::Application application({.contentFolders = {Engine::Paths::ShippedContentFolder()},
                                     .dataFolder = temporary / "data",
                                     .seed = 1,
                                     .wallClock = std::chrono::local_days(std::chrono::April / 30 / 2025),
                                     .headless = true});
    std::vector<std::string> errors;
    Engine::Log::OnEntry().Add([&errors](const Engine::LogEntry& entry) {
        if (entry.level == Engine::LogLevel::Error) errors.push_back(entry.ToString());
    });
    const auto file = Orvex::SaveManager::GetSavePath("Save 0", "Playthrough");
    WriteQuickly(file, Orvex::StringEncryptor::Encrypt(Text(data, size)));

    Engine::AllScenes().Load("managers");
    for (int frame = 0; frame < 3; ++frame) application.RunFrame(FRAME);
    bool isRead = false;
    Engine::Assets()
        .Get<Orvex::SaveLoadEventChannelSO>("LoadSaveChannel")
        .RaiseEvent({.saveSlot = "Save 0", .callback = [&isRead] { isRead = true; }});
    for (int frame = 0; frame < 3 && !isRead; ++frame) application.RunFrame(FRAME);
    if (isRead) {
        errors.clear();  // Of the file only, which the save fuzzer covers.
        Kelmor::StartGameSettings::Current() = {.isLoadGame = true};
        Engine::Assets()
            .Get<Orvex::SceneLoadRequestEventChannelSO>("LoadLocationChannel")
            .LoadScene(&Engine::Assets().Get<Orvex::GameSceneDataSO>("GameplayScene"));
        for (int frame = 0; frame < 600; ++frame) application.RunFrame(FRAME);
        for (const std::string& error : errors) std::fprintf(stderr, "%s\n", error.c_str());
        Require(errors.empty(), "a save that loads does not play");
    }
    std::filesystem::remove_all(temporary / "data");
    std::filesystem::remove_all(temporary / "data (Full)");
    return 0;
}
