/*
 * Plays one track over the ambient animations and keeps a posed figure, which drawing, bounds and
 * hit tests all read through Figure. Changes merely mark the figure stale, so several of them
 * between two reads cost one posing. A new animation goes through Start, which saves the pose
 * shown so far for the cross-fade before it replaces the track. Tick advances the clocks, and must
 * have run once since enabling before Start will fade.
 */
#include "engine/rig/Rig.h"

#include <fmt/format.h>

#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/reflect/Type.h"
#include "engine/render/Bounds.h"
#include "engine/render/Sprite.h"
#include "engine/rig/RigDefinition.h"
#include "engine/scene/PhaseList.h"

namespace Engine {
namespace {

/// Sums of frame times fall a hair short of the lengths that they are meant to fill.
constexpr double TOLERANCE = 1e-5;
/// Each figure begins its ambient animations somewhere within this many seconds, so that a crowd does not blink as one.
constexpr float AMBIENT_SPREAD = 60;

/// Apart from the game's generator, so that a figure more or less changes no draw that matters.
struct AmbientGenerator : RandomGenerator {};

}  // namespace

ENGINE_REGISTER(Rig);

void Rig::Describe(Type<Rig>& type) {
    type.Base<Graphic>()
        .Field("definition", &Rig::definition)
        .Field("skin", &Rig::initialSkin)
        .Field("animation", &Rig::startingAnimation)
        .Field("loop", &Rig::startsLooping)
        .Field("timeScale", &Rig::timeScale)
        .Field("crossFade", &Rig::crossFade)
        .Field("unscaledTime", &Rig::unscaledTime)
        .Field("frozen", &Rig::frozen)
        .Action("Play", [](Rig& rig, std::string_view name) { rig.Play(name, false); })
        .Action("Loop", [](Rig& rig, std::string_view name) { rig.Play(name, true); })
        .Action("Stop", &Rig::Stop)
        .Action("SetSkin", [](Rig& rig, std::string_view name) { rig.SetSkin(name); })
        .Action("SetTimeScale", &Rig::SetTimeScale)
        .Action("SetFrozen", &Rig::SetFrozen)
        .Rule(&Rig::CheckNames);
}

void Rig::SetDefinition(const RigDefinition* newDefinition) {
    // The old track cannot be posed on another definition's bones and slots. Clearing hasBeenSeen
    // makes Start skip that. With the same definition, re-initialising may still fade.
    if (definition != newDefinition) {
        hasBeenSeen = false;
        fadeLeft = 0;
    }
    definition = newDefinition;
    Reinitialize();
}

void Rig::Reinitialize() {
    // The flag is set first, because SetSkin and Start below call EnsureInitialized and would
    // otherwise recurse without end. The ambient offset is drawn only once, so later calls do not
    // make the ambient animations jump.
    if (!std::exchange(isInitialized, true)) ambientTime = Service<AmbientGenerator>().Range(0.0f, AMBIENT_SPREAD);
    if (!definition) {
        track = {};
        figure = {};
        return;
    }
    const RigSkin* skin = definition->FindSkin(initialSkin);
    // An unknown initial skin falls back to the definition's own, and if that is missing too, to
    // an empty one.
    if (!skin) skin = definition->FindSkin(definition->InitialSkin());
    SetSkin(skin ? *skin : RigSkin());
    const RigAnimation* animation = definition->FindAnimation(startingAnimation);
    Start({animation, animation && startsLooping});
}

void Rig::SetSkin(const RigSkin& skin) {
    EnsureInitialized();
    if (definition) figure.Dress(*definition, skin);
    isFigureStale = true;
}

void Rig::SetSkin(std::string_view name) {
    const RigSkin* skin = definition->FindSkin(name);
    if (!skin) throw std::invalid_argument(fmt::format("{} has no skin '{}'", definition->Name(), name));
    SetSkin(*skin);
}

void Rig::Play(std::string_view name, bool loop, Callback<> onComplete) {
    Start({&AnimationNamed(name), loop, std::move(onComplete)});
}

void Rig::Show(std::string_view name, double time, bool loop) {
    const RigAnimation& animation = AnimationNamed(name);
    // An animator may call this every frame, so a new track starts only when the animation changes
    // or the current one was keeping its own time. Starting each time would restart the cross-fade
    // again and again.
    if (track.animation != &animation || track.keepsOwnTime) Start({.animation = &animation, .keepsOwnTime = false});
    track.time = time;
    track.loop = loop;
    isFigureStale = true;
}

void Rig::Stop() {
    Start({});
}

void Rig::SetFrozen(bool isFrozen) {
    frozen = isFrozen;
    // Tick does not run the fade down while frozen, so an unfinished one would leave the figure
    // stuck between two poses.
    if (frozen) fadeLeft = 0;
    isFigureStale = true;
}

const RigFigure& Rig::Figure() {
    EnsureInitialized();
    // Without a definition the exchange is not reached, and the figure stays stale until there is
    // one.
    if (definition && std::exchange(isFigureStale, false)) {
        PoseTrack();
        if (!frozen) {
            // Added after the track, since a picture already chosen is kept: the track's pictures
            // win over the ambient ones.
            for (const RigAnimation* ambient : definition->AmbientAnimations()) ambient->AddTo(pose, ambientTime, true);
        }
        figure.Arrange(pose);
    }
    return figure;
}

void Rig::Emit(QuadSink& sink) {
    for (const RigFigure::Piece& piece : Figure().Pieces()) sink.AddSprite(*piece.sprite, piece.placement, piece.color);
}

Rect Rig::LocalBounds() {
    const std::vector<RigFigure::Piece>& pieces = Figure().Pieces();
    Rect bounds = NO_BOUNDS;
    for (const RigFigure::Piece& piece : pieces)
        bounds = Union(bounds, BoundsOf(piece.sprite->Bounds(), piece.placement));
    return pieces.empty() ? Rect{} : bounds;
}

bool Rig::HitTest(Vec2 localPoint) {
    return std::ranges::any_of(Figure().Pieces(), [localPoint](const RigFigure::Piece& piece) {
        // The point is taken back into the sprite's own space. A piece scaled flat has no inverse
        // and cannot be hit.
        return piece.placement.Determinant() != 0 &&
               piece.sprite->Bounds().Contains(piece.placement.Inverse().Point(localPoint));
    });
}

std::vector<const Texture*> Rig::Pages() const {
    return definition ? definition->Pages() : std::vector<const Texture*>();
}

void Rig::OnEnabled() {
    Graphic::OnEnabled();
    // Until the next Tick, changes of animation take effect without a fade.
    hasBeenSeen = false;
    fadeLeft = 0;
    isFigureStale = true;
    EnsureInitialized();
    Service<PhaseList<Rig, FramePhase::Rigs>>().Enlist(*this);
}

void Rig::EnsureInitialized() {
    if (!isInitialized) Reinitialize();
}

const RigAnimation& Rig::AnimationNamed(std::string_view name) const {
    const RigAnimation* animation = definition->FindAnimation(name);
    if (!animation) throw std::invalid_argument(fmt::format("{} has no animation '{}'", definition->Name(), name));
    return *animation;
}

void Rig::Start(Track next) {
    EnsureInitialized();
    if (definition && hasBeenSeen && !frozen) {
        // Includes a fade still under way, so interrupting one goes on from the mixture on show.
        // Ambient motion is left out, as Figure adds it afresh on top and it would otherwise count
        // twice.
        PoseTrack();
        fadingPose = pose;
        fadeLeft = crossFade;
    }
    track = std::move(next);
    isFigureStale = true;
}

void Rig::Tick() {
    hasBeenSeen = true;
    const float seconds = (unscaledTime ? Time::UnscaledDelta() : Time::Delta()) * timeScale;
    // Written as a negation so that NaN is turned away along with zero and negative steps. A
    // negative time scale therefore stops the figure and does not play it backwards.
    if (frozen || !(seconds > 0)) return;
    ambientTime += seconds;
    fadeLeft = std::max(fadeLeft - seconds, 0.0f);
    isFigureStale = true;
    // When an animator gives the time, only the fade and the ambient clock advance here, and no
    // completion is reported.
    if (!track.animation || !track.keepsOwnTime) return;
    track.time += seconds;
    ReportCompletion();
}

void Rig::ReportCompletion() {
    const float length = track.animation->Length();
    // With a length of 0.5, a time of 1.2 makes two ended rounds. The tolerance lets 0.999995 fill
    // a length of 1. A still pose has no length to divide by and counts as ended on its first
    // tick.
    const int ended = length > 0 ? TruncateToInt((track.time + TOLERANCE) / length) : 1;
    const int rounds = track.loop ? ended : std::min(ended, 1);
    // Last of all, since the callback may replace the track.
    if (std::exchange(track.completedRounds, rounds) < rounds) track.onComplete();
}

void Rig::PoseTrack() {
    pose.Reset(definition->Bones().size(), definition->Slots().size());
    if (track.animation) track.animation->AddTo(pose, track.time, track.loop);
    // The share left runs from 1 down to 0: with a cross-fade of 0.15 and 0.075 left it is 0.5,
    // which the easing leaves at 0.5.
    if (fadeLeft > 0) pose.BlendBack(fadingPose, Eased(Ease::InOutSine, fadeLeft / crossFade));
}

// A wrong name is a finding and not an exception, because Reinitialize can carry on with the
// fallback skin or without an animation.
void Rig::CheckNames(Findings& findings) const {
    if (!definition) return;
    if (!initialSkin.empty() && !definition->FindSkin(initialSkin)) {
        findings.Error(fmt::format("{} has no skin '{}'", definition->Name(), initialSkin), "skin");
    }
    if (!startingAnimation.empty() && !definition->FindAnimation(startingAnimation)) {
        findings.Error(fmt::format("{} has no animation '{}'", definition->Name(), startingAnimation), "animation");
    }
}

}  // namespace Engine
