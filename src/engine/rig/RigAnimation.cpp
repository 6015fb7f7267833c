/*
 * Reads an animation's tracks from a node and lays their values on a pose at a given time.
 * ReadTrack resolves each bone or slot name to an index once and files the keys by property, so
 * that AddTo needs no lookup by name. AddTo builds on what the pose already holds, which lets
 * several animations be laid over one another on a pose that was reset first.
 */
#include "engine/rig/RigAnimation.h"

#include <fmt/format.h>

#include "engine/reflect/Reader.h"
#include "engine/rig/RigDefinition.h"
#include "engine/rig/RigPose.h"
#include "engine/tween/KeyReader.h"

namespace Engine {

RigAnimation::RigAnimation(const Node& node, const RigDefinition& definition) : name(node.key) {
    std::vector<const Node*> tracks;
    for (const Node& entry : node.Entries()) {
        // These two are settings beside the tracks, and ReadTrack would turn them down as unknown.
        if (entry.key != "length" && entry.key != "ease") tracks.push_back(&entry);
    }
    const KeyReader keys(node, tracks);
    length = keys.Length();
    for (const Node* track : tracks) Reader().Attempt([&] { ReadTrack(*track, keys, definition); });
}

void RigAnimation::ReadTrack(const Node& track, const KeyReader& keys, const RigDefinition& definition) {
    // The last dot counts, so a name may have dots itself: "arm.left.turn" is the turn of
    // "arm.left". A key without a dot gets an empty property and ends in the failure below.
    const size_t dot = track.key.rfind('.');
    const std::string part = track.key.substr(0, dot);
    const std::string property = dot == std::string::npos ? "" : track.key.substr(dot + 1);
    const auto readPicture = [&](const Node& picture) { return definition.PictureNamed(part, picture); };

    if (property == "move") {
        moves.push_back({definition.BoneNamed(part, track), keys.Points(track)});
    } else if (property == "turn") {
        turns.push_back({definition.BoneNamed(part, track), keys.Smooth<float>(track)});
    } else if (property == "scale") {
        scales.push_back({definition.BoneNamed(part, track), keys.Smooth<Vec2>(track)});
    } else if (property == "show") {
        pictures.push_back({definition.SlotNamed(part, track), keys.Stepped<std::string>(track, readPicture)});
    } else if (property == "color") {
        colors.push_back({definition.SlotNamed(part, track), keys.Smooth<Color>(track)});
    } else if (property == "alpha") {
        alphas.push_back({definition.SlotNamed(part, track), keys.Smooth<float>(track)});
    } else {
        track.Fail(fmt::format("unknown track '{}': a bone has move, turn and scale; a slot show, color and alpha",
                               track.key));
    }
}

void RigAnimation::AddTo(RigPose& pose, double time, bool loop) const {
    // The remainder is taken as a double before narrowing, so a long-running clock loses no
    // precision: 7.5 in a length of 2 gives 1.5. A length of zero is kept away from fmod, which
    // would return NaN.
    const auto at = static_cast<float>(loop && length > 0 ? std::fmod(time, length) : time);
    // Moves and turns add up, while scales, colors and alphas multiply: turns of 10 and 5 make 15,
    // scales of 2 and 0.5 make 1.
    for (const auto& [bone, keys] : moves) pose.bones.at(bone).move += keys.Evaluate(at);
    for (const auto& [bone, keys] : turns) pose.bones.at(bone).turn += keys.Evaluate(at);
    for (const auto& [bone, keys] : scales) pose.bones.at(bone).scale *= keys.Evaluate(at);
    for (const auto& [slot, keys] : pictures) {
        // The first animation to name a picture wins, so the order in which animations are added
        // matters here.
        if (pose.slots.at(slot).picture.empty()) pose.slots[slot].picture = keys.Evaluate(at);
    }
    for (const auto& [slot, keys] : colors) pose.slots.at(slot).color = pose.slots.at(slot).color * keys.Evaluate(at);
    for (const auto& [slot, keys] : alphas) pose.slots.at(slot).color.a *= keys.Evaluate(at);
}

}  // namespace Engine
