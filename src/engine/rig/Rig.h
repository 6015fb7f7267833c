#pragma once

#include <string>
#include <string_view>

#include "engine/core/Application.h"
#include "engine/render/Graphic.h"
#include "engine/rig/RigFigure.h"

namespace Engine {

class RigAnimation;
class RigDefinition;

/// Shows a cut-out figure, in the world or under a canvas, and plays one animation at a time over its ambient ones.
/// Every change shows at once, also while it is frozen, and may be made while it is inactive.
class Rig : public Graphic {
public:
    static void Describe(Type<Rig>& type);

    /// None until content or `SetDefinition` gives it one; it then draws nothing.
    const RigDefinition* Definition() const { return definition.Get(); }
    /// Also re-initialises it.
    void SetDefinition(const RigDefinition* newDefinition);
    /// Back to the initial skin and the starting animation, if it has one. A pending completion is dropped.
    void Reinitialize();

    // Skins.
    void SetSkin(const RigSkin& skin);
    /// Throws for an unknown name.
    void SetSkin(std::string_view name);
    /// The skin that re-initialising puts on. Empty or unknown means the definition's own.
    void SetInitialSkin(std::string name) { initialSkin = std::move(name); }

    // Animation.
    /// Starts from its beginning, and throws for an unknown name. `onComplete` is called at the end, of every round if
    /// it loops, unless another animation has replaced it. One that does not loop stays current and holds its last
    /// pose.
    void Play(std::string_view name, bool loop, Callback<> onComplete = {});
    /// For an animator, which keeps the time itself: shows that moment until told another. Throws as `Play` does.
    void Show(std::string_view name, double time, bool loop);
    /// Back to the pose in which it was drawn.
    void Stop();
    const RigAnimation* CurrentAnimation() const { return track.animation; }
    bool IsLooping() const { return track.loop; }
    /// Whether an animation that does not loop has reached its end.
    bool HasFinished() const { return !track.loop && track.completedRounds > 0; }
    /// Replaces the callback of the current animation.
    void SetOnComplete(Callback<> onComplete) { track.onComplete = std::move(onComplete); }

    float TimeScale() const { return timeScale; }
    void SetTimeScale(float scale) { timeScale = scale; }
    /// A frozen figure keeps its pose and leaves out its ambient animations, so that it is never caught in a blink.
    bool IsFrozen() const { return frozen; }
    void SetFrozen(bool isFrozen);

    /// As it is now posed.
    const RigFigure& Figure();

    void Emit(QuadSink& sink) override;
    bool FadesAsOne() const override { return true; }
    Rect LocalBounds() override;
    bool HitTest(Vec2 localPoint) override;
    /// The pages of every skin of its definition, as any of them may be put on.
    std::vector<const Texture*> Pages() const override;

protected:
    void OnEnabled() override;

private:
    template <class, FramePhase>
    friend class PhaseList;

    struct Track {
        const RigAnimation* animation = nullptr;
        bool loop = false;
        Callback<> onComplete;
        bool keepsOwnTime = true;
        double time = 0;
        int completedRounds = 0;
    };

    void EnsureInitialized();
    const RigAnimation& AnimationNamed(std::string_view name) const;
    void Start(Track next);
    void Tick();
    void ReportCompletion();
    void PoseTrack();
    void CheckNames(Findings& findings) const;

    Ref<const RigDefinition> definition;
    std::string initialSkin;
    std::string startingAnimation;
    bool startsLooping = true;
    float timeScale = 1;
    float crossFade = 0.15f;  // seconds
    bool unscaledTime = false;
    bool frozen = false;

    Track track;
    double ambientTime = 0;
    RigPose fadingPose;
    float fadeLeft = 0;  // seconds
    RigPose pose;
    RigFigure figure;
    bool isInitialized = false;
    bool hasBeenSeen = false;  // Since it was enabled. Until then there is nothing to fade from.
    bool isFigureStale = true;
};

}  // namespace Engine
