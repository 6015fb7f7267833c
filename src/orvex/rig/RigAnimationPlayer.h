#pragma once

#include <string_view>

#include "engine/scene/Component.h"

namespace Engine {
class Rig;
}  // namespace Engine

namespace Orvex {

/// Brings scenery to life: plays an animation on a rig, pauses when it has completed, and goes on to another.
class RigAnimationPlayer : public Engine::Component {
public:
    static void Describe(Engine::Type<RigAnimationPlayer>& type);

    /// Ignored until the last one has had its pause.
    void StartAnimation(std::string_view state);

protected:
    void OnEnabled() override;
    void OnDisabled() override;

    /// Cuts a pause short, and so makes way for another animation.
    void CancelPause();

    virtual void PlayFirst() = 0;
    virtual void PlayNext() = 0;
    virtual bool Loops() const { return false; }
    /// In seconds.
    virtual float DrawPause() const = 0;
    virtual void OnAnimationStarted() const {}
    virtual void OnAnimationCompleted() const {}

private:
    void Complete();
    Engine::Routine Pause(float seconds);

    Engine::Ref<Engine::Rig> skeletonAnimation;
    bool playOnEnable = true;

    bool isPlaying = false;  // From the start of an animation to the end of the pause after it.
    Engine::RoutineHandle waitRoutine;
};

}  // namespace Orvex
