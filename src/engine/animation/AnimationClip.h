#pragma once

#include <string>
#include <vector>

#include "engine/animation/AnimatedProperty.h"
#include "engine/content/Node.h"

namespace Engine {

/// A property of one object that some clip of a controller drives. Clips share it, so that one can take over from
/// another.
struct AnimatedChannel {
    std::string path;  // Of the object, seen from the animator.
    const AnimatedProperty* property;
    SourceLocation location;  // Of its first track.
};

/// What one state of an animator plays. It names objects by path; each animator finds its own.
struct AnimationClip {
    struct Track {
        size_t channel;  // Among those of the controller.
        PropertyKeys keys;
    };
    /// An animation of a rig, kept in step with the clip.
    struct RigTrack {
        std::string path;
        std::string animation;
        SourceLocation location;
    };
    struct Cue {
        float time;  // Seconds; infinite for "end".
        Node calls;
    };

    /// Reads `entries`, the keys of `state` that are not about transitions, and adds to `channels` those that are new.
    /// A track with a mistake is logged and left out.
    static AnimationClip Read(const Node& state, const std::vector<const Node*>& entries,
                              std::vector<AnimatedChannel>& channels);

    std::string name;
    float length = 0;  // Seconds. With none, it lasts as long as its rigs' animations.
    bool loop = false;
    std::vector<Track> tracks;
    std::vector<RigTrack> rigTracks;
    std::vector<Cue> cues;  // In order of time.
};

}  // namespace Engine
