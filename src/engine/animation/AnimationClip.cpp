/*
 * Reads one state of a controller into a clip: property tracks, rig animations and timed events.
 * Settings are first set apart from tracks, and the rest are split into an object path and a
 * property name. Tracks refer by index to a list of channels shared with the controller's other
 * clips.
 */
#include "engine/animation/AnimationClip.h"

#include <fmt/format.h>

#include <limits>

#include "engine/reflect/Reader.h"
#include "engine/tween/KeyReader.h"

namespace Engine {
namespace {

// A setting missing from this list would be taken for a track and fail as a property that cannot
// be animated.
bool IsSetting(std::string_view key) {
    return key == "length" || key == "ease" || key == "loop" || key == "events";
}

// An index stays valid while the list grows, which a pointer would not. A channel that is already
// there keeps the location of its first track.
size_t ChannelIndex(std::vector<AnimatedChannel>& channels, AnimatedChannel wanted) {
    for (size_t i = 0; i < channels.size(); ++i) {
        if (channels[i].path == wanted.path && channels[i].property == wanted.property) return i;
    }
    channels.push_back(std::move(wanted));
    return channels.size() - 1;
}

void ReadTrack(AnimationClip& clip, const Node& track, const KeyReader& keys, std::vector<AnimatedChannel>& channels) {
    // The last dot divides the key: "arm.hand.x" is "x" of "arm.hand". Both "x" and ".x" mean the
    // animator's own object, ".".
    const size_t dot = track.key.rfind('.');
    const std::string path = dot == std::string::npos || dot == 0 ? "." : track.key.substr(0, dot);
    const std::string name = dot == std::string::npos ? track.key : track.key.substr(dot + 1);
    if (name == "play") return clip.rigTracks.push_back({path, track.Text(), track.location});

    const AnimatedProperty* property = AnimatedProperty::Find(name);
    if (!property) track.Fail(fmt::format("'{}' cannot be animated", name));
    PropertyKeys read = property->readKeys(keys, track);
    // The keys are read before the channel is added, so a track whose keys fail leaves no channel
    // behind.
    clip.tracks.push_back({ChannelIndex(channels, {path, property, track.location}), std::move(read)});
}

void ReadCue(AnimationClip& clip, const Node& entry) {
    const bool isAtEnd = entry.key == "end";
    const float time = isAtEnd ? std::numeric_limits<float>::infinity() : KeyReader::TimeOf(entry);
    // A length of 0 with rig tracks means that the rigs will decide it, so a late event cannot be
    // judged yet. This is why tracks are read before events.
    const bool isLengthKnown = clip.length > 0 || clip.rigTracks.empty();
    if (!isAtEnd && isLengthKnown && time > clip.length) {
        entry.Fail(fmt::format("the event at {} is past the length, {}", time, clip.length));
    }
    // upper_bound puts an event after those of equal time, so they keep their authored order, and
    // "end" comes last.
    clip.cues.insert(std::ranges::upper_bound(clip.cues, time, {}, &AnimationClip::Cue::time), {time, entry});
}

}  // namespace

AnimationClip AnimationClip::Read(const Node& state, const std::vector<const Node*>& entries,
                                  std::vector<AnimatedChannel>& channels) {
    std::vector<const Node*> tracks = entries;
    std::erase_if(tracks, [](const Node* entry) { return IsSetting(entry->key); });
    const KeyReader keys(state, tracks);

    AnimationClip clip{.name = state.key, .length = keys.Length()};
    Reader reader;
    if (const Node* loop = state.Find("loop")) clip.loop = loop->Bool();
    for (const Node* track : tracks) reader.Attempt([&] { ReadTrack(clip, *track, keys, channels); });
    if (const Node* events = state.Find("events")) {
        for (const Node& entry : events->Entries()) reader.Attempt([&] { ReadCue(clip, entry); });
    }
    return clip;
}

}  // namespace Engine
