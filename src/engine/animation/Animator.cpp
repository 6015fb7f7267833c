/*
 * Runs the states of a controller on one object. Requests by trigger, bool or Play are only
 * stored; Advance acts on them, choosing a state, entering it, adding time, writing the clip and
 * then firing the events that have come due. The visit holds all that belongs to the present stay,
 * while the bindings connect the shared clips to this animator's objects and outlast the visit.
 * Without a visit there is no current state, and the next Advance begins again.
 */
#include "engine/animation/Animator.h"

#include <fmt/format.h>

#include "engine/animation/AnimatorController.h"
#include "engine/animation/ClipBindings.h"
#include "engine/core/Time.h"
#include "engine/reflect/Type.h"
#include "engine/scene/PhaseList.h"

namespace Engine {
namespace {

/// Sums of frame times fall a hair short of the lengths that they are meant to fill.
constexpr double TOLERANCE = 1e-5;
/// A speed worked out from a duration of zero is infinite.
constexpr float MAX_SPEED = 1000;

bool Contains(const std::vector<size_t>& set, size_t member) {
    return std::ranges::find(set, member) != set.end();
}

// Erasing first keeps a member from appearing twice. It also moves a trigger that is set again to
// the back, as the newest.
void SetMember(std::vector<size_t>& set, size_t member, bool isIn) {
    std::erase(set, member);
    if (isIn) set.push_back(member);
}

}  // namespace

ENGINE_REGISTER(Animator);

void Animator::Describe(Type<Animator>& type) {
    type.Field("controller", &Animator::controller)
        .Field("speed", &Animator::speed)
        .Field("unscaledTime", &Animator::unscaledTime)
        .ShortForm([](Animator& animator, const Node& node, Reader& reader) { reader.Read(animator.controller, node); })
        .Action("SetTrigger", &Animator::SetTrigger)
        .Action("ResetTrigger", &Animator::ResetTrigger)
        .Action("SetTrue", [](Animator& animator, std::string_view name) { animator.SetBool(name, true); })
        .Action("SetFalse", [](Animator& animator, std::string_view name) { animator.SetBool(name, false); })
        .Action("Play", &Animator::Play)
        .Action("SetSpeed", &Animator::SetSpeed)
        .Action("Rebind", &Animator::Rebind)
        .Rule(&Animator::CheckBindings);
}

// Both are defined here, where ClipBindings is complete, because the unique_ptr must be able to
// delete it.
Animator::Animator() = default;
Animator::~Animator() = default;

void Animator::SetTrigger(std::string_view name) {
    const std::optional<size_t> trigger = controller ? controller->FindTrigger(name) : std::nullopt;
    return trigger ? SetMember(setTriggers, *trigger, true) : WarnUnknown("trigger", name);
}

void Animator::ResetTrigger(std::string_view name) {
    const std::optional<size_t> trigger = controller ? controller->FindTrigger(name) : std::nullopt;
    return trigger ? SetMember(setTriggers, *trigger, false) : WarnUnknown("trigger", name);
}

void Animator::SetBool(std::string_view name, bool value) {
    const std::optional<size_t> parameter = controller ? controller->FindBool(name) : std::nullopt;
    return parameter ? SetMember(setBools, *parameter, value) : WarnUnknown("bool", name);
}

// A second request before the next update replaces the first.
void Animator::Play(std::string_view stateName) {
    const std::optional<size_t> state = controller ? controller->FindState(stateName) : std::nullopt;
    if (!state) return WarnUnknown("state", stateName);
    requestedState = state;
}

std::string_view Animator::CurrentState() const {
    return visit ? controller->States()[visit->state].name : std::string_view();
}

const AnimationClip* Animator::CurrentClip() const {
    if (!visit) return nullptr;
    const std::optional<AnimationClip>& clip = controller->States()[visit->state].clip;
    return clip ? &*clip : nullptr;
}

float Animator::ClipLength() const {
    return visit ? bindings->LengthOf(visit->state) : 0;
}

// At 3 seconds into a clip of 2 this is 1.5. A length of 0 gives 1, so such a state counts as
// ended at once and its `next` can follow at the next update.
float Animator::NormalizedTime() const {
    if (!visit) return 0;
    const float length = ClipLength();
    return length > 0 ? static_cast<float>((visit->time + TOLERANCE) / length) : 1;
}

bool Animator::IsInTransition() const {
    return visit && visit->time + TOLERANCE < controller->States()[visit->state].blend;
}

// The bindings are released but kept, so the next update does not have to make them again.
void Animator::Rebind() {
    visit.reset();
    requestedState.reset();
    setTriggers.clear();
    setBools.clear();
    if (bindings) bindings->Release();
}

void Animator::Advance(float seconds) {
    if (!controller || controller->States().empty()) return;
    if (!bindings) bindings = std::make_unique<ClipBindings>(*controller, GetObject());
    // With no visit yet, ChooseState gives a state in every case, so the lines below can rely on
    // having one.
    if (const std::optional<size_t> state = ChooseState()) Enter(*state);
    if (seconds > 0 && speed > 0) visit->time += seconds * std::min(speed, MAX_SPEED);
    // This also happens when no time is added, so Advance(0) shows a newly entered state at its
    // start.
    ShowClip();
    FireCues();
}

void Animator::OnEnabled() {
    Service<PhaseList<Animator, FramePhase::Animators>>().Enlist(*this);
}

// Disabling the component alone leaves the visit in place, to go on from later.
void Animator::OnDisabled() {
    if (!GetObject().IsActive()) Rebind();
}

void Animator::Tick() {
    Advance(unscaledTime ? Time::UnscaledDelta() : Time::Delta());
}

// The order is the priority: Play, then triggers, then bools, then the first state if there is
// none yet, then `next`. The time looked at is that of the last update. A looping clip too gives
// way to `next` after one round.
std::optional<size_t> Animator::ChooseState() {
    if (requestedState) return std::exchange(requestedState, std::nullopt);
    if (const std::optional<size_t> state = FollowTrigger()) return state;
    if (const std::optional<size_t> state = FollowBool()) return state;
    if (!visit) return 0;
    const std::optional<size_t> next = controller->States()[visit->state].next;
    return next && NormalizedTime() >= 1 ? next : std::nullopt;
}

// The oldest trigger that has a way out wins, and for each the state's own exits come before the
// common ones. One trigger is used per update; those without a way from here stay set. The return
// must follow the erase, which invalidates the loop over setTriggers.
std::optional<size_t> Animator::FollowTrigger() {
    const AnimatorController::Exits& own = controller->States()[visit ? visit->state : 0].exits;
    for (const size_t trigger : setTriggers) {
        for (const AnimatorController::Exits* exits : {&own, &controller->CommonExits()}) {
            const auto way = std::ranges::find(exits->onTriggers, trigger, &AnimatorController::Transition::parameter);
            if (way == exits->onTriggers.end()) continue;
            std::erase(setTriggers, trigger);
            return way->state;
        }
    }
    return std::nullopt;
}

std::optional<size_t> Animator::FollowBool() const {
    const size_t current = visit ? visit->state : 0;
    for (const AnimatorController::Exits* exits : {&controller->States()[current].exits, &controller->CommonExits()}) {
        for (const AnimatorController::Transition& way : exits->onBools) {
            if (Contains(setBools, way.parameter) != way.wanted) continue;
            // A matching way to the present state means staying, and ends the search. Bools stay
            // set, so entering again would restart the state at every update, and going on would
            // let a later way override this one.
            return way.state == current ? std::nullopt : std::optional(way.state);
        }
    }
    return std::nullopt;
}

void Animator::Enter(size_t state) {
    visit = Visit{state};
    bindings->Enter(state);
}

void Animator::ShowClip() {
    // Rigs are driven even after the clip has settled, so this stands before the return.
    bindings->DriveRigs(visit->time + TOLERANCE);
    if (visit->isSettled) return;

    const float length = ClipLength();
    const bool loops = length > 0 && CurrentClip()->loop;
    const bool hasEnded = !loops && NormalizedTime() >= 1;
    // A length of 0 counts as ended and so does not reach fmod. A loop of 2 seconds is at 1 when
    // the visit is at 5.
    const double time = hasEnded ? length : std::fmod(visit->time, length);
    const float blend = controller->States()[visit->state].blend;
    // IsInTransition is false for a blend of 0, so the division is by a positive number. At 0.1 of
    // a 0.4 second blend, 0.25 goes into the easing.
    const float weight = IsInTransition() ? Eased(Ease::InOutSine, static_cast<float>(visit->time / blend)) : 1;
    // Both must be over: a clip of 0.2 seconds with a blend of 0.5 goes on writing its end until
    // the blend is done.
    visit->isSettled = hasEnded && weight == 1;
    bindings->Write(time, weight);
}

// A call may rebind, deactivate or advance this very animator, so each turn starts from what is true now.
void Animator::FireCues() {
    for (const AnimationClip* clip; (clip = CurrentClip()) && visit->nextCue < clip->cues.size();) {
        const double length = ClipLength();
        const size_t cue = visit->nextCue;
        // In a loop of 2 seconds, an event at 0.5 is due at 4.5 in round 2. The minimum turns the
        // infinite time of "end" into the length. A long frame fires all the events it has passed,
        // over several rounds if need be.
        if (visit->round * length + std::min<double>(clip->cues[cue].time, length) > visit->time + TOLERANCE) return;

        // The position moves on before the call, which may reset the visit or advance the
        // animator; otherwise a nested update would fire the same event again. Without the check
        // for a positive length, a loop of length 0 would fire its events without end.
        if (++visit->nextCue == clip->cues.size() && clip->loop && length > 0) {
            visit->nextCue = 0;
            ++visit->round;
        }
        bindings->CallsOf(visit->state, cue).Invoke();
    }
}

// With no controller, requests are dropped silently.
void Animator::WarnUnknown(std::string_view kind, std::string_view name) const {
    if (controller && !controller->Ignores(name)) {
        Log::Warning(fmt::format("{} has no {} '{}'", controller->Name(), kind, name), this);
    }
}

void Animator::CheckBindings(Findings&) const {
    // The bindings are made just for what their constructor does with the controller and this
    // object, and are dropped at once.
    if (controller) ClipBindings(*controller, GetObject());
}

}  // namespace Engine
