/*
 * Reads the command line into one set of options, plays a script or a bot in a session, and puts
 * out a report. The parser calls Run once the options are filled in. Play turns an exception into
 * a message and a false result, so that Run can still hash the state, close the session and write
 * the report before it signals failure with an exception of its own.
 */
#include <fmt/format.h>

#include <chrono>
#include <cstdio>

#include "app/CommandLine.h"
#include "engine/platform/Files.h"
#include "engine/platform/Paths.h"
#include "playtest/Player.h"
#include "playtest/Report.h"
#include "playtest/Script.h"

namespace Playtest {
namespace {

struct Options {
    SessionOptions session;
    bool usesFixtures = false;
    std::filesystem::path script, reportFile;
    // Empty when a script is to be played, which is what Play goes by.
    std::string bot;
    Goal goal;
};

std::chrono::local_days ParseDate(const std::string& text) {
    int year = 0;
    unsigned month = 0, day = 0;
    char end = 0;
    // The last %c is there to catch leftovers: "2025-04-30" fills three fields and passes, while
    // "2025-04-30x" fills four and is refused.
    if (std::sscanf(text.c_str(), "%d-%u-%u%c", &year, &month, &day, &end) == 3) {
        const std::chrono::year_month_day given{std::chrono::year(year), std::chrono::month(month),
                                                std::chrono::day(day)};
        // Scanning takes any numbers, so a day that the calendar lacks, such as 2025-02-30, is
        // caught here.
        if (given.ok()) return std::chrono::local_days(given);
    }
    throw CLI::ValidationError("--date", "expected a date as YYYY-MM-DD");
}

void AddOptions(CLI::App& program, Options& options) {
    CLI::App& who = *program.add_option_group("Player");
    who.add_option("--script", options.script, "A Lua play-test")->check(CLI::ExistingFile);
    who.add_option("--bot", options.bot, "A bot to play")->check(CLI::IsMember({"careful", "careless", "monkey"}));
    // Exactly one of the group, so a script and a bot exclude each other and one of them has to be
    // given.
    who.require_option(1);

    // Both bounds are included: 1 passes, and 0 is refused while parsing, before any session
    // starts.
    const CLI::Range positive(1, std::numeric_limits<int>::max(), "N");
    program.add_option("--days", options.goal.days, "Stop the bot after so many days")->check(positive);
    program.add_option("--frames", options.goal.frames, "Stop the bot after so many frames")->check(positive);
    program.add_option("--seed", options.session.seed, "Of the game's random generator");
    program.add_flag("--draw", options.session.drawsEveryFrame, "Draw every frame, not only for shots");
    program.add_option("--draw-every", options.session.drawingInterval, "With --draw, draw only one frame in N")
        ->check(positive);
    program.add_flag("--window", options.session.showsWindow, "Draw every frame in a window, as the game does");
    program.add_option("--shots", options.session.shotFolder, "Where to save shots")->type_name("DIR");
    program.add_option("--report", options.reportFile, "Write the report there, not to the output")->type_name("FILE");
    program.add_flag("--verbose", options.session.printsInfo, "Print the whole log, not only warnings and errors");
    program.add_option("--overlay", options.session.overlays, "Content to lay over the game's")
        ->check(CLI::ExistingDirectory);
    program.add_flag("--fixtures", options.usesFixtures, "Lay the test fixtures over the game's content");
    program.add_option("--scene", options.session.scene, "Start from this scene");
    // Goes through a function because the text has to become a date. It holds a reference to the
    // options, which must therefore outlive the parsing.
    program
        .add_option_function<std::string>(
            "--date", [&options](const std::string& text) { options.session.firstDay = ParseDate(text); },
            "The day on whose morning the game's clock starts (30 April 2025)")
        ->type_name("YYYY-MM-DD");
    options.session.launch.AddTo(program);
}

/// Whether it came to its end.
bool Play(const Options& options, Player& player) {
    try {
        if (options.bot.empty()) {
            RunScript(options.script, player, options.goal);
        } else {
            player.Play(options.bot, options.goal);
        }
        return true;
    } catch (const std::exception& error) {
        // To the error stream, which keeps it out of a report printed to the output.
        fmt::print(stderr, "{}\n", error.what());
        if (!options.session.shotFolder.empty()) {
            Engine::Log::Guard(nullptr, [&player] { player.session.Shot("failure"); });  // The report is still due.
        }
        return false;
    }
}

// Takes a copy, as the fixtures are added to its overlays, behind those given by --overlay.
void Run(Options options) {
    if (options.usesFixtures)
        options.session.overlays.push_back(Engine::Paths::ShippedContentFolder("brennock-fixtures"));
    Session session(options.session);
    Player player(session);
    const bool hasFinished = Play(options, player);
    // Taken before the session closes, while there is still a game to hash.
    const std::string stateHash = HashGameState();
    // Closed ahead of the report and the check for errors, so both see the session as closing left
    // it.
    session.Close();

    const std::string report = MakeReport(player, stateHash) + '\n';
    if (options.reportFile.empty()) {
        fmt::print("{}", report);
    } else {
        Engine::WriteFileDurably(options.reportFile, report);
    }
    // A run that came to its end still fails if errors were counted. This is thrown last, so a
    // failed run has its report too.
    if (!hasFinished || session.Measured().errors > 0) throw CLI::RuntimeError();
}

}  // namespace
}  // namespace Playtest

int main(int argc, char** argv) {
    CLI::App program("Plays the game without a window, through its own input queue.", "playtest");
    Playtest::Options options;
    Playtest::AddOptions(program, options);
    // Captures by reference, as the options still hold their defaults at this point and are filled
    // in by the parsing.
    program.callback([&options] { Playtest::Run(options); });
    return Brennock::RunCommandLine(program, argc, argv);
}
