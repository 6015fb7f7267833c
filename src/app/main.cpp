/*
 * Starts the game and runs its frame loop until the application quits. Play is the callback of the
 * command line, so it runs inside the parse, once the options are filled, and what it throws
 * becomes the exit code.
 */
#include <chrono>

#include "app/CommandLine.h"
#include "app/LaunchOptions.h"
#include "engine/content/AssetLibrary.h"
#include "engine/platform/Product.h"
#include "engine/platform/Screen.h"
#include "engine/render/Renderer.h"

namespace {

using namespace Engine;
using Clock = std::chrono::steady_clock;

void Play(const Brennock::LaunchOptions& options, const std::string& scene) {
    Application application(options.ForApplication());
    Assets().ReadAhead();  // While the window opens.
    Screen& screen = Service<Screen>();
    screen.OpenWindow(std::string(Product::Name()), options.size);
    Service<Renderer>();
    options.Start(scene);

    for (Clock::time_point last = Clock::now(); !application.IsQuitting(); screen.WaitForNextFrame()) {
        const Clock::time_point now = Clock::now();
        screen.PollEvents();
        // The exchange yields the previous start while storing this one, so frames begun at 10.000
        // and 10.016 give 0.016 seconds. The wait between frames is thus counted, and the first
        // frame gets almost nothing.
        application.RunFrame(std::chrono::duration<double>(now - std::exchange(last, now)).count());
    }
}

}  // namespace

int main(int argc, char** argv) {
    CLI::App program("A season of shifts in a road toll booth.", "brennock");
    Brennock::LaunchOptions options;
    options.AddTo(program);
    std::string scene;
    program.add_option("--scene", scene, "For authors: begin at this scene")->type_name("NAME");
    program.callback([&] { Play(options, scene); });
    return Brennock::RunCommandLine(program, argc, argv);
}
