// One content file, checked as `brennock-content check` checks the content folder: every asset, scene and template
// loaded, and every rule run. The first byte tells which kind of file the rest is.

#include <array>

#include "FuzzedGame.h"
#include "engine/content/ContentCheck.h"
#include "engine/content/ContentFiles.h"
#include "engine/core/Log.h"

namespace {

constexpr std::array<const char*, 6> FILES = {"assets/fuzzed.yaml",    "rigs/fuzzed.yaml",  "scenes/fuzzed.yaml",
                                              "templates/fuzzed.yaml", "terms/fuzzed.yaml", "dialogue/fuzzed.dlg"};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0) return 0;
    static const Testing::TemporaryFolder temporary;
    const Engine::Application application(
        {.dataFolder = temporary.Path(), .seed = 1, .headless = true, .checkingContent = true});
    Engine::Log::OnEntry().Add([](const Engine::LogEntry&) {});

    const std::string file = FILES[data[0] % FILES.size()];
    Engine::Files().Add(file, std::string(Fuzzing::Text(data + 1, size - 1)));
    if (file.ends_with(".dlg")) Engine::Files().Add("assets/dialogue.yaml", "DialogueDatabase: {Fuzzed: [dialogue]}");
    Engine::ContentCheck::Run();
    return 0;
}
