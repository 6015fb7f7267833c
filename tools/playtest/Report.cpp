/*
 * Sums up a playtest as a hash of the game's state and as a line of JSON. The hash covers the
 * objects in the scenes and the random generator, while the report draws on the player's progress
 * and the session's measurements. The report only passes on the hash it is given, so the caller
 * decides at which moment the state is taken.
 */
#include "playtest/Report.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>
#include <sys/resource.h>

#include "engine/core/Random.h"
#include "engine/scene/Scenes.h"
#include "engine/scene/Transform.h"
#include "engine/text/Text.h"
#include "playtest/Player.h"

namespace Playtest {
namespace {

using namespace Engine;

// Keeps three decimals: 12.34567 becomes 12.346.
double Rounded(double value) {
    return std::round(value * 1000) / 1000;
}

double Percentile(std::vector<float> values, double fraction) {
    if (values.empty()) return 0;
    const auto place = values.begin() + static_cast<long>(fraction * static_cast<double>(values.size() - 1));
    std::ranges::nth_element(values, place);
    return Rounded(*place);
}

double PeakMebibytes() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    // Linux gives ru_maxrss in kibibytes.
    return Rounded(static_cast<double>(usage.ru_maxrss) / 1024);
}

}  // namespace

std::string HashGameState() {
    // Draws from a copy, so that taking the hash leaves the game's own sequence where it was.
    std::string state = fmt::to_string(RandomGenerator(Random()).Value());
    for (const Transform* transform : AllScenes().FindComponents<Transform>()) {
        const Text* text = transform->GetComponent<Text>();
        const Vec2 position = transform->LocalPosition();
        state += fmt::format("|{} {} {} {}", transform->GetObject().Name(), position.x, position.y,
                             text ? text->GetText() : "");
    }
    // The objects count in the order they were found. As std::hash may differ between standard
    // libraries, compare only hashes made with the same one.
    return fmt::format("{:016x}", std::hash<std::string>()(state));
}

std::string MakeReport(const Player& player, const std::string& stateHash) {
    using Json = nlohmann::ordered_json;
    const Progress& progress = player.GetProgress();
    const Measurements& measured = player.session.Measured();
    // The ordered type writes the fields in this order. A game without an ending gets null rather
    // than an empty string.
    const Json report = {
        {"day", progress.day},
        {"ending", progress.ending.empty() ? Json() : Json(progress.ending)},
        {"cars", progress.cars},
        {"penalties", progress.penalties},
        {"money", Rounded(progress.money)},
        {"frames", measured.frames},
        {"errors", measured.errors},
        {"warnings", measured.warnings},
        {"stalled", progress.stalled},
        {"scenes", progress.scenes},
        {"state_hash", stateHash},
        {"wall_s", Rounded(player.session.WallSeconds())},
        {"first_frame_ms", Rounded(measured.firstFrameMs)},
        {"logic_ms_p99", Percentile(measured.logicMs, 0.99)},
        {"frame_ms_p99", Percentile(measured.frameMs, 0.99)},
        {"drawn_frame_ms_p99", Percentile(measured.drawnFrameMs, 0.99)},
        {"frame_ms_max", Percentile(measured.frameMs, 1)},
        {"frame_ms_max_unfaded", Rounded(measured.slowestUnfadedFrameMs)},
        {"draw_calls_max", measured.mostDrawCalls},
        {"peak_mib", PeakMebibytes()},
    };
    return report.dump();
}

}  // namespace Playtest
