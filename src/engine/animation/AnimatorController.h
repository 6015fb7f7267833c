#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/animation/AnimationClip.h"
#include "engine/content/Asset.h"

namespace Engine {

/// The states of an animator, each with its clip, and the ways between them. See docs/content/animation.md.
class AnimatorController : public Asset {
public:
    struct Transition {
        size_t parameter;  // Among the triggers or among the bools.
        bool wanted;       // What a bool must be.
        size_t state;
    };
    struct Exits {
        std::vector<Transition> onTriggers;
        std::vector<Transition> onBools;
    };
    struct State {
        std::string name;
        std::optional<AnimationClip> clip;
        Exits exits;
        std::optional<size_t> next;  // Entered once the clip has ended.
        float blend = 0;             // Seconds over which it takes over from the state before.
    };

    static void Describe(Type<AnimatorController>& type);

    /// An animator starts in the first.
    const std::vector<State>& States() const { return states; }
    /// Open from every state, after that state's own.
    const Exits& CommonExits() const { return commonExits; }
    const std::vector<AnimatedChannel>& Channels() const { return channels; }
    size_t TriggerCount() const { return triggers.size(); }
    size_t BoolCount() const { return bools.size(); }

    /// These give none for an unknown name.
    std::optional<size_t> FindState(std::string_view name) const;
    std::optional<size_t> FindTrigger(std::string_view name) const;
    std::optional<size_t> FindBool(std::string_view name) const;
    /// Whether the content says that the game may ask for this name though nothing answers to it.
    bool Ignores(std::string_view name) const;

private:
    void OnLoaded() override;
    void ReadState(State& state, const Node& node);
    void ReadTriggers(Exits& exits, const Node& section);
    void ReadBools(Exits& exits, const Node& section);
    size_t StateNamed(const Node& name) const;

    // As authored. States name one another, so they are read once all are there.
    Node stateSection, triggerSection, boolSection;
    std::vector<std::string> ignored;

    std::vector<State> states;
    Exits commonExits;
    std::vector<AnimatedChannel> channels;
    std::vector<std::string> triggers;
    std::vector<std::string> bools;
};

}  // namespace Engine
