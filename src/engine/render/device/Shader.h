#pragma once

#include "engine/core/Math.h"

namespace Engine {

/// What a shader does besides colouring. Each combination is a program of its own, because a rasteriser that runs on
/// the CPU pays for every branch, taken or not.
struct ShaderFeatures {
    bool textured = false;
    bool filled = false;  ///< Mixes towards a fill colour.
    bool cutOut = false;  ///< Drops what is less than half opaque, for stencil shapes.

    static constexpr int COMBINATIONS = 8;
    int Index() const { return textured + filled * 2 + cutOut * 4; }
};

/// The program that draws quads. It lives as long as its context.
class Shader {
public:
    /// The locations of a vertex's attributes.
    enum Attribute : unsigned { POSITION, UV, COLOR };

    /// Throws if the device does not accept it.
    explicit Shader(ShaderFeatures features);

    /// `toClip` takes target pixels to the device's -1 to 1; it must not turn them.
    void Use(const Affine& toClip, Color fill) const;

private:
    unsigned program;
    int toClipLocation, fillLocation;
};

}  // namespace Engine
