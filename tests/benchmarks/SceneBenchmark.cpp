// A 1080p scene of 2,000 objects with 300 visible sprites and 40 labels, in which nothing changes.

#include <benchmark/benchmark.h>
#include <fmt/format.h>

#include <optional>

#include "engine/content/ContentFiles.h"
#include "engine/input/Input.h"
#include "engine/platform/Paths.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Scenes.h"
#include "support/Allocations.h"

namespace {

using namespace Engine;

constexpr float FRAME = 1.0f / 60;

/// Twenty panels of a hundred objects: fifteen sprites and two labels each, and the rest hidden or bare.
std::string BusyScene() {
    std::string yaml = "- name: Canvas\n  Canvas: {}\n  children:\n";
    for (int panel = 0; panel < 20; ++panel) {
        // Panels stand five to a row. Panel 7 is in column 2 of row 1, which puts it at [0, -130].
        yaml += fmt::format("  - name: Panel\n    position: [{}, {}]\n    size: [360, 240]\n", panel % 5 * 380 - 760,
                            panel / 5 * 260 - 390);
        yaml += "    GridLayout: {cellSize: [56, 56], columns: 6}\n    children:\n";
        for (int child = 0; child < 99; ++child) {
            // With the panel itself the 99 children make a hundred objects: 15 sprites, 2 labels,
            // 43 inactive sprites and 39 anchors that the layout is told to ignore.
            yaml += child < 15   ? "    - {Image: {sprite: people/cast/odo-photo}, Button: {}}\n"
                    : child < 17 ? "    - {Text: {text: Same eels as yesterday, size: 22, minSize: 10}}\n"
                    : child < 60 ? "    - {active: false, Image: {sprite: people/cast/odo-photo}}\n"
                                 : "    - {name: Anchor, LayoutElement: {ignoreLayout: true}}\n";
        }
    }
    return yaml;
}

struct Game {
    // The application member is built before this body runs, although it is declared below, so the
    // scene is added while an application exists.
    Game() { Files().Add("scenes/busy.yaml", BusyScene()); }
    void Load() {
        AllScenes().Load("busy");
        // This frame belongs to the measured load, so work that is put off until the first frame
        // counts as well.
        application.RunFrame(FRAME);
    }
    void Settle() {
        Load();
        Service<Input>().Push(MouseMoved{{960, 540}});
        // One second of game time, so that what starts with the scene is over before a still frame
        // is measured.
        for (int i = 0; i < 60; ++i) application.RunFrame(FRAME);
    }

    Application application{{.contentFolders = {Paths::ShippedContentFolder()}, .seed = 1, .headless = true}};
};

void LoadBusyScene(benchmark::State& state) {
    // One game serves every iteration, so later loads can profit from what earlier ones left
    // behind.
    Game game;
    for ([[maybe_unused]] auto iteration : state) {
        game.Load();
        state.PauseTiming();
        AllScenes().Unload("busy");
        game.application.RunFrame(FRAME);
        state.ResumeTiming();
    }
}

/// The first load of a run, which also reads the sprites and fonts that the scene uses.
void LoadBusySceneFirst(benchmark::State& state) {
    for ([[maybe_unused]] auto iteration : state) {
        state.PauseTiming();
        std::optional<Game> game;
        game.emplace();
        state.ResumeTiming();
        game->Load();
        state.PauseTiming();
        // Ends the game while the clock is paused. Left to the end of the scope, its destruction
        // would be timed.
        game.reset();
        state.ResumeTiming();
    }
}

void StillFrameLogic(benchmark::State& state) {
    Game game;
    game.Settle();
    for ([[maybe_unused]] auto iteration : state) game.application.RunFrame(FRAME);
    // Counted on a frame of its own after the loop, so that counting does not weigh on the times.
    state.counters["allocations"] = Testing::CountAllocations([&] { game.application.RunFrame(FRAME); });
}

void StillFrameDrawing(benchmark::State& state) {
    Game game;
    game.Settle();
    Renderer& renderer = Service<Renderer>();
    // Whatever only the first draw has to do is done here, outside the loop.
    renderer.Draw();
    for ([[maybe_unused]] auto iteration : state) renderer.Draw();
    state.counters["draw_calls"] = renderer.DrawCalls();
    state.counters["allocations"] = Testing::CountAllocations([&] { renderer.Draw(); });
}

BENCHMARK(LoadBusyScene)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(LoadBusySceneFirst)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(StillFrameLogic)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(StillFrameDrawing)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
