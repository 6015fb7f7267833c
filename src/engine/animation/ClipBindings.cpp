/*
 * Resolves the names in a controller's clips once, at construction, then works by index and
 * pointer while the clips play. Enter picks a state and hands its key tracks to the channels,
 * Write mixes and sets their values, DriveRigs poses the rigs, and Release undoes it all.
 * Channels, rigs and cues stay parallel to the lists they were built from, so a name that fails to
 * resolve leaves an empty slot. Clips, keys and properties are held by plain pointer and must
 * outlive the bindings.
 */
#include "engine/animation/ClipBindings.h"

#include <fmt/format.h>

#include "engine/animation/AnimatorController.h"
#include "engine/reflect/Reader.h"
#include "engine/rig/Rig.h"
#include "engine/rig/RigDefinition.h"
#include "engine/scene/ObjectPath.h"

namespace Engine {
namespace {

Object& ObjectAt(const std::string& path, Object& scope, const SourceLocation& where) {
    Object* found = FindNearest(scope, path, where);
    if (!found) throw ContentError(where, fmt::format("unknown object '{}', seen from {}", path, scope.Path()));
    return *found;
}

// A rig that has no definition yet is accepted here without checking the animation's name;
// AnimationOf tests it again at each use.
Rig& RigOf(const AnimationClip::RigTrack& track, Object& scope) {
    const Object& object = ObjectAt(track.path, scope, track.location);
    Rig* rig = object.GetComponentInChildren<Rig>(Search::IncludeInactive);
    if (!rig) throw ContentError(track.location, fmt::format("{} has no Rig", object.Path()));
    if (const RigDefinition* definition = rig->Definition();
        definition && !definition->FindAnimation(track.animation)) {
        throw ContentError(track.location,
                           fmt::format("{} has no animation '{}'", definition->Name(), track.animation));
    }
    return *rig;
}

// Null when the rig is gone, has no definition or lacks the animation, so callers have one thing
// to test.
const RigAnimation* AnimationOf(const Ref<Rig>& rig, const AnimationClip::RigTrack& track) {
    return rig && rig->Definition() ? rig->Definition()->FindAnimation(track.animation) : nullptr;
}

}  // namespace

ClipBindings::ClipBindings(const AnimatorController& controller, Object& object) {
    for (const AnimatedChannel& channel : controller.Channels()) {
        // The entry is added before the search, because tracks refer to channels by index: a
        // failed search must not shift the later ones.
        channels.push_back({.property = channel.property});
        Reader().Attempt([&] { channels.back().target = FindTarget(channel, object); });
    }
    for (const AnimatorController::State& state : controller.States()) {
        states.push_back(BindClip(state.clip ? &*state.clip : nullptr, object));
    }
}

float ClipBindings::LengthOf(size_t state) const {
    const State& bound = states[state];
    if (!bound.clip) return 0;
    // A length given by the clip wins; only without one does the longest rig animation decide, so
    // rigs of 1.5 and 2 seconds give 2.
    if (bound.clip->length > 0) return bound.clip->length;
    float longest = 0;
    for (size_t i = 0; i < bound.rigs.size(); ++i) {
        const RigAnimation* animation = AnimationOf(bound.rigs[i], bound.clip->rigTracks[i]);
        if (animation) longest = std::max(longest, animation->Length());
    }
    return longest;
}

void ClipBindings::Enter(size_t state) {
    // Must run before `entered` changes, since it stops the rigs of the state being left.
    StopRigs();
    entered = &states[state];
    for (Channel& channel : channels) {
        channel.keys = nullptr;
        // The blend starts from what was last written, so entering a state halfway through a blend
        // causes no jump.
        channel.blendStart = channel.shown;
    }
    if (!entered->clip) return;
    for (const AnimationClip::Track& track : entered->clip->tracks) channels[track.channel].keys = &track.keys;
    for (Channel& channel : channels) {
        // A channel that the previous clip also drove is not taken over again: its `rest` is still
        // the value from before any clip.
        if (channel.keys && channel.target && !channel.isTakenOver) TakeOver(channel);
    }
}

void ClipBindings::Write(double time, float weight) {
    // What is let go comes first: it may be the same value as a new track's under another name.
    for (Channel& channel : channels) {
        // Until the blend is complete, a channel without keys fades back to its rest value below;
        // only then is it let go.
        if (!channel.keys && weight >= 1) PutBack(channel);
    }
    for (Channel& channel : channels) {
        if (!channel.isTakenOver || !channel.target) continue;
        PropertyValue value = channel.keys ? Evaluate(*channel.keys, static_cast<float>(time)) : channel.rest;
        // Keys of a relative property are offsets: a key of (0, 2) over a rest of (3, 1) shows (3,
        // 3).
        if (channel.keys && channel.property->isRelative) std::get<Vec2>(value) += std::get<Vec2>(channel.rest);
        channel.shown = Mix(channel.blendStart, value, weight);
        channel.property->set(*channel.target, channel.shown);
    }
}

void ClipBindings::DriveRigs(double time) const {
    for (size_t i = 0; entered && i < entered->rigs.size(); ++i) {
        const AnimationClip::RigTrack& track = entered->clip->rigTracks[i];
        if (AnimationOf(entered->rigs[i], track)) entered->rigs[i]->Show(track.animation, time, entered->clip->loop);
    }
}

void ClipBindings::Release() {
    StopRigs();
    entered = nullptr;
    for (Channel& channel : channels) PutBack(channel);
}

Tracked* ClipBindings::FindTarget(const AnimatedChannel& channel, Object& object) {
    Object& animated = ObjectAt(channel.path, object, channel.location);
    Tracked* target = channel.property->findTarget(animated);
    if (!target) {
        throw ContentError(channel.location, fmt::format("{} has no {}", animated.Path(), channel.property->name));
    }
    // Catches a property that belongs to the animated object itself, when that object is the
    // animator's own or one above it.
    if (target == &animated && object.IsSelfOrUnder(animated)) {
        throw ContentError(channel.location, "a track cannot switch off its own animator: use an event");
    }
    return target;
}

ClipBindings::State ClipBindings::BindClip(const AnimationClip* clip, Object& object) {
    State state{clip};
    if (!clip) return state;
    Reader reader(&object);
    for (const AnimationClip::RigTrack& track : clip->rigTracks) {
        state.rigs.emplace_back();
        reader.Attempt([&] { state.rigs.back() = &RigOf(track, object); });
    }
    for (const AnimationClip::Cue& cue : clip->cues) {
        state.cues.emplace_back();
        reader.Attempt([&] { state.cues.back().Read(cue.calls, reader, nullptr); });
    }
    return state;
}

void ClipBindings::TakeOver(Channel& channel) {
    // Blending starts from the value as it looks now, even if another channel has moved it.
    channel.blendStart = channel.shown = channel.property->get(*channel.target);
    // The last clip may have moved this value under another name, as `x` does `position`.
    for (const Channel& other : channels) {
        // Other channels on this target are set back for a moment to uncover the untouched value,
        // then restored. If `position` moved x from 0 to 5, a new `x` channel gets a blend start
        // of 5 but a rest of 0. This channel's own flag is still false, so both loops pass over
        // it.
        if (other.isTakenOver && other.target == channel.target) other.property->set(*other.target, other.rest);
    }
    channel.rest = channel.property->get(*channel.target);
    for (const Channel& other : channels) {
        if (other.isTakenOver && other.target == channel.target) other.property->set(*other.target, other.shown);
    }
    channel.isTakenOver = true;
}

void ClipBindings::PutBack(Channel& channel) {
    // The flag is cleared even if the target is gone, and a second call does nothing.
    if (std::exchange(channel.isTakenOver, false) && channel.target)
        channel.property->set(*channel.target, channel.rest);
}

void ClipBindings::StopRigs() {
    if (!entered) return;
    for (const Ref<Rig>& rig : entered->rigs) {
        if (rig) rig->Stop();
    }
}

}  // namespace Engine
