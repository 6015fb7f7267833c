#pragma once

#include <memory>
#include <optional>
#include <string_view>
#include <vector>

#include "engine/core/Application.h"
#include "engine/scene/Component.h"

namespace Engine {

class AnimatorController;
class ClipBindings;
struct AnimationClip;

/// Plays the states of a controller on its object and those around it.
///
/// Triggers, bools and `Play` act at its next update and never at once, and it has no clip before its first: whoever
/// asks for a state can then note the present clip and wait for another to end. Disabling it pauses it; deactivating
/// its object rebinds it.
class Animator : public Component {
public:
    static void Describe(Type<Animator>& type);
    Animator();
    ~Animator() override;

    const AnimatorController* Controller() const { return controller.Get(); }

    // A name that the controller neither knows nor ignores is warned about.
    /// Stays set until a transition uses it.
    void SetTrigger(std::string_view name);
    void ResetTrigger(std::string_view name);
    void SetBool(std::string_view name, bool value);
    /// Starts that state from its beginning.
    void Play(std::string_view stateName);

    float Speed() const { return speed; }
    /// 0 holds it still; it never runs backwards.
    void SetSpeed(float newSpeed) { speed = newSpeed; }
    void SetUnscaledTime(bool unscaled) { unscaledTime = unscaled; }

    /// Empty before the first update.
    std::string_view CurrentState() const;
    /// None before the first update, and in a state that plays nothing.
    const AnimationClip* CurrentClip() const;
    /// Seconds at speed 1.
    float ClipLength() const;
    /// How many lengths of its clip the state has lasted. It grows on past 1, and is seen at 1 or more for a frame
    /// before the next state takes over.
    float NormalizedTime() const;
    /// Whether the state is still blending in.
    bool IsInTransition() const;

    /// Puts back what its clips changed, clears its triggers and bools, and starts over at its next update.
    void Rebind();
    /// Updates it now, as if `seconds` had passed.
    void Advance(float seconds);

protected:
    void OnEnabled() override;
    void OnDisabled() override;

private:
    template <class, FramePhase>
    friend class PhaseList;

    /// One stay in a state.
    struct Visit {
        size_t state = 0;
        double time = 0;
        int round = 0;
        size_t nextCue = 0;
        bool isSettled = false;  // The clip's end has been written, and other code may move things again.
    };

    void Tick();
    std::optional<size_t> ChooseState();
    std::optional<size_t> FollowTrigger();
    std::optional<size_t> FollowBool() const;
    void Enter(size_t state);
    void ShowClip();
    void FireCues();
    void WarnUnknown(std::string_view kind, std::string_view name) const;
    void CheckBindings(Findings& findings) const;

    Ref<const AnimatorController> controller;
    float speed = 1;
    bool unscaledTime = false;

    std::unique_ptr<ClipBindings> bindings;  // Made at the first update.
    std::optional<Visit> visit;
    std::optional<size_t> requestedState;
    std::vector<size_t> setTriggers;  // Oldest first.
    std::vector<size_t> setBools;
};

}  // namespace Engine
