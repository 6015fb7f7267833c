// The preferences file. Whatever it holds, the game starts, what it sets then is kept, and a damaged file stays beside
// the new one as it was.

#include "FuzzedGame.h"
#include "engine/platform/Files.h"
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
    const std::filesystem::path aside = file.string() + ".damaged";
    if (std::filesystem::exists(aside)) {
        Require(Engine::ReadFile(aside) == Text(data, size), "a damaged file was not kept as it was");
        std::filesystem::remove(aside);
    }
    std::filesystem::remove(file);
    return 0;
}
