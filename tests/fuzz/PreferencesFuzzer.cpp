// The preferences file. Whatever it holds, the game starts, and what it sets then is kept.

#include "FuzzedGame.h"
#include "engine/platform/Preferences.h"

namespace {

using namespace Fuzzing;

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static FuzzedGame game;
    const std::filesystem::path file = game.DataFolder() / "fuzzed.json";
    WriteQuickly(file, Text(data, size));
    {
        Engine::Preferences preferences("fuzzed.json");
        preferences.GetInt("language");
        preferences.GetReal("volume");
        preferences.GetText("resolution");
        preferences.SetInt("fuzzed", 1);
    }
    const Engine::Preferences again("fuzzed.json");
    Require(again.GetInt("fuzzed") == 1, "what was set on a damaged file is lost");
    std::filesystem::remove(file);
    return 0;
}
