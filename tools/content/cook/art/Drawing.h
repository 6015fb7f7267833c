#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "engine/content/Node.h"

struct _xmlDoc;

namespace Cook {

/// A rectangle in SVG coordinates: y down.
struct SvgRect {
    double x = 0, y = 0, width = 0, height = 0;
};

/// How a sprite goes on the game's atlas pages.
enum class Placement : std::uint8_t {
    Plain,
    Small,  ///< At times drawn at under half its size: its page needs room for a half-size copy.
    Absent  ///< Cut only for videos, and left off the pages.
};

/// A part of a drawing that becomes a sprite, and how its author wants it cut.
struct Piece {
    /// Of its group. Empty for the whole drawing.
    std::string id;
    Engine::SourceLocation location;
    std::optional<SvgRect> frame;
    /// Left, top, right, bottom, in drawing units.
    std::array<double, 4> border{};
    /// Texels per drawing unit.
    double resolution = 1;
    Placement placement = Placement::Plain;
};

/// An SVG file, read for the conventions of docs/content/art.md.
class Drawing {
public:
    /// Throws an `Engine::ContentError` naming `fileName`.
    Drawing(std::string_view text, const std::string& fileName);

    const Engine::SourceLocation& Location() const { return location; }
    const SvgRect& ViewBox() const { return viewBox; }
    /// In SVG coordinates.
    const std::array<double, 2>& Origin() const { return origin; }
    const std::vector<Piece>& Pieces() const { return pieces; }
    const std::set<std::string>& Variants() const { return variants; }

    /// The drawing as a renderer should see it: it fills any viewport, and has the style sheets of `variant` (none if
    /// that is empty) in place of those of all variants.
    std::string Svg(const std::string& variant) const;

private:
    void ReadCanvas();
    void ReadPieces();

    Engine::SourceLocation location;
    std::shared_ptr<_xmlDoc> document;
    SvgRect viewBox;
    std::array<double, 2> origin{};
    std::vector<Piece> pieces;
    std::set<std::string> variants;
};

}  // namespace Cook
