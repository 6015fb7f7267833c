#pragma once

#include <string>
#include <vector>

#include "engine/content/Node.h"

namespace Cook {

/// Where a layer is at one moment, in design pixels from the centre of the picture, y up.
struct Pose {
    double x = 0, y = 0;
    double rotation = 0;  // Degrees, counter-clockwise.
    double scale = 1;
    double alpha = 1;
};

/// Sprites of one drawing that move as one.
struct SpriteLayer {
    struct Key {
        double at = 0;  // Seconds into the shot.
        bool isLinear = false;
        Pose pose;
    };

    Pose PoseAt(double seconds) const;

    Engine::SourceLocation location;
    std::string drawing;
    /// None means every sprite of the drawing but its variants.
    std::vector<std::string> pieces;
    /// In time order, and never empty.
    std::vector<Key> keys;
};

struct Shot {
    double seconds = 0;
    /// Seconds from black at its start, and to black at its end.
    double fade = 0;
    /// From back to front.
    std::vector<SpriteLayer> layers;
};

/// A film as docs/content/video.md describes it.
struct Storyboard {
    /// Throws an `Engine::ContentError`.
    static Storyboard Read(const Engine::Node& root);

    double Seconds() const;

    int width = 1280, height = 720;
    /// A sound clip's name, or empty for a silent film.
    std::string sound;
    std::vector<Shot> shots;
};

}  // namespace Cook
