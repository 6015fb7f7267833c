#pragma once

#include <string>
#include <vector>

#include "engine/tween/Keyframes.h"

namespace Engine {

class KeyReader;
class RigDefinition;
struct RigPose;

/// Keys for the bones and slots of one rig definition.
class RigAnimation {
public:
    /// A track with a mistake is logged and left out.
    RigAnimation(const Node& node, const RigDefinition& definition);

    const std::string& Name() const { return name; }
    /// Seconds. Zero for a still pose.
    float Length() const { return length; }

    /// Adds its motion at `time` to `pose`. Past its length it starts over if it loops, and holds its end if not. A
    /// picture that the pose has already chosen stays.
    void AddTo(RigPose& pose, double time, bool loop) const;

private:
    template <class Keys>
    struct Track {
        size_t index;  // Of the bone or the slot.
        Keys keys;
    };

    void ReadTrack(const Node& track, const KeyReader& keys, const RigDefinition& definition);

    std::string name;
    float length = 0;
    std::vector<Track<Keyframes<Vec2>>> moves;
    std::vector<Track<Curve>> turns;
    std::vector<Track<Keyframes<Vec2>>> scales;
    std::vector<Track<SteppedKeys<std::string>>> pictures;
    std::vector<Track<Keyframes<Color>>> colors;
    std::vector<Track<Curve>> alphas;
};

}  // namespace Engine
