#pragma once

#include <array>
#include <optional>

#include "engine/render/QuadSink.h"

namespace Engine {

enum class Side { Left, Top, Right, Bottom };

/// The nine pieces of a sprite with a border over `area`. Where the area is too small the edges shrink alike.
std::array<Quad, 9> NineSlices(const Sprite& sprite, const Rect& area);

/// The part of an upright quad that lies in `window`, with the texels that belong to it.
std::optional<Quad> Cropped(const Quad& quad, const Rect& window);

/// The texel of an upright quad at a local point.
Vec2 TexelAt(const Quad& quad, Vec2 point);

/// The share of `area` that grows from one of its sides.
Rect LinearFill(Rect area, Side from, float amount);

/// Emits the share of an upright quad that a hand sweeps round its centre, starting at the middle of a side.
void EmitRadialFill(QuadSink& sink, const Quad& whole, Side from, bool clockwise, float amount);

}  // namespace Engine
