/*
 * Turns the authored sections of a controller into numbered states, triggers and bools, with the
 * ways between them. OnLoaded reads them once; after that, animators look names up and work with
 * the indices. States, triggers and bools are numbered separately, so an index means something
 * only in its own list.
 */
#include "engine/animation/AnimatorController.h"

#include <fmt/format.h>

#include "engine/reflect/Type.h"

namespace Engine {
namespace {

// Of equal names, the first is found.
template <class Items, class Projection = std::identity>
std::optional<size_t> IndexOf(const Items& items, std::string_view name, Projection projection = {}) {
    const auto found = std::ranges::find(items, name, projection);
    return found == items.end() ? std::nullopt : std::optional<size_t>(found - items.begin());
}

// Numbers follow the first appearance of a name. There is no separate declaration: a trigger or
// bool exists because some transition mentions it.
size_t Intern(std::vector<std::string>& names, std::string_view name) {
    if (const std::optional<size_t> known = IndexOf(names, name)) return *known;
    names.emplace_back(name);
    return names.size() - 1;
}

}  // namespace

ENGINE_REGISTER(AnimatorController);

void AnimatorController::Describe(Type<AnimatorController>& type) {
    type.Required("states", &AnimatorController::stateSection)
        .Field("on", &AnimatorController::triggerSection)
        .Field("when", &AnimatorController::boolSection)
        .Field("ignore", &AnimatorController::ignored);
}

std::optional<size_t> AnimatorController::FindState(std::string_view name) const {
    return IndexOf(states, name, &State::name);
}

std::optional<size_t> AnimatorController::FindTrigger(std::string_view name) const {
    return IndexOf(triggers, name);
}

std::optional<size_t> AnimatorController::FindBool(std::string_view name) const {
    return IndexOf(bools, name);
}

bool AnimatorController::Ignores(std::string_view name) const {
    return IndexOf(ignored, name).has_value();
}

void AnimatorController::OnLoaded() {
    const std::vector<Node>& nodes = stateSection.Entries();
    // All names go in before any state is read, so a state can lead to a later one. The list does
    // not grow after this, which keeps the references passed to ReadState valid.
    for (const Node& node : nodes) states.push_back({node.key});
    Reader reader;
    // A state with a mistake keeps its place, so the indices of the others still match the nodes.
    for (size_t i = 0; i < nodes.size(); ++i) reader.Attempt([&] { ReadState(states[i], nodes[i]); });
    ReadTriggers(commonExits, triggerSection);
    ReadBools(commonExits, boolSection);
}

void AnimatorController::ReadState(State& state, const Node& node) {
    std::vector<const Node*> clipEntries;
    for (const Node& entry : node.Entries()) {
        if (entry.key == "on") {
            ReadTriggers(state.exits, entry);
        } else if (entry.key == "when") {
            ReadBools(state.exits, entry);
        } else if (entry.key == "next") {
            // It has an attempt of its own, so that an unknown name here does not stop the reading
            // of the state's other entries.
            Reader().Attempt([&] { state.next = StateNamed(entry); });
        } else if (entry.key == "blend") {
            state.blend = entry.Float();
        } else {
            // What is not about transitions goes to the clip, settings such as "loop" included.
            // With no such entries, the state has no clip.
            clipEntries.push_back(&entry);
        }
    }
    if (!clipEntries.empty()) state.clip = AnimationClip::Read(node, clipEntries, channels);
}

void AnimatorController::ReadTriggers(Exits& exits, const Node& section) {
    for (const Node& entry : section.Entries()) {
        // The braces evaluate from left to right, so the trigger's name is known even when its
        // state is not. Setting it then gives no warning, though this transition is missing.
        Reader().Attempt([&] { exits.onTriggers.push_back({Intern(triggers, entry.key), true, StateNamed(entry)}); });
    }
}

void AnimatorController::ReadBools(Exits& exits, const Node& section) {
    constexpr std::string_view NEGATION = "not ";
    for (const Node& entry : section.Entries()) {
        // "not open" becomes the bool "open" with wanted false, and shares its number with a plain
        // "open". A bool that has not been set counts as false, so a negated way is open from the
        // start.
        const bool wanted = !entry.key.starts_with(NEGATION);
        const size_t parameter = Intern(bools, entry.key.substr(wanted ? 0 : NEGATION.size()));
        Reader().Attempt([&] { exits.onBools.push_back({parameter, wanted, StateNamed(entry)}); });
    }
}

size_t AnimatorController::StateNamed(const Node& name) const {
    const std::optional<size_t> state = FindState(name.Text());
    // The line below relies on Fail not returning. Callers wrap this in Attempt, so that one bad
    // name costs one transition.
    if (!state) name.Fail(fmt::format("unknown state '{}'", name.text));
    return *state;
}

}  // namespace Engine
