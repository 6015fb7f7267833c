/*
 * Checks which quads a batcher leaves out or cuts back because later ones hide them, and when
 * quads share a draw call. Most cases are rows of a table: Paint adds the pieces of a row back to
 * front, DropHidden removes what is covered, and Drawn reads the remaining vertices back as boxes
 * to compare with the row's list. The order matters, since a piece can be hidden just by what is
 * drawn after it, so DropHidden comes when all pieces are in. Separate tests cover texture
 * coordinates after a cut, covers handed in from another view, and plain quads that join a
 * texture's call.
 */
#include <optional>

#include "engine/render/Bounds.h"
#include "engine/render/Texture.h"
#include "engine/render/frame/Batcher.h"

namespace Engine {
namespace {

/// 40 x 40 texels whose top 10 rows are translucent; the cook would give it as solid as far as the copies of its edges.
const Texture PICTURE({40, 40});
// In texels, with y counted downwards: rows 10 to 40 are solid, and the box reaches 2 texels past
// the left, right and bottom edges, but not past the translucent top.
constexpr Rect PICTURE_SOLID{{-2, 10}, {42, 42}};
constexpr Rect SCREEN{{0, 0}, {100, 100}};

struct Piece {
    Rect area;  ///< Pixels, y up.
    Color color = WHITE;
    bool textured = false;
    bool additive = false;
    bool fadesAsOne = false;
    bool stenciled = false;
    float turn = 0;  ///< Degrees round the area's centre.
    float texelsPerPixel = 1;
};

/// A piece that is drawn, whole or cut back.
struct Left {
    int piece;
    std::optional<Rect> cutTo;
};

// A row passes if exactly the pieces in left are drawn, in that order; a piece missing from left
// must vanish. Each piece in left is an index into pieces, with cutTo set just where the box
// should have shrunk.
struct Case {
    const char* name;
    std::vector<Piece> pieces;  ///< Back to front, a graphic each.
    std::vector<Left> left;     ///< Back to front.
};

// Names the test as well as the failure message, through PrintToStringParamName, so a case's name
// must be unique and made of letters, digits and underscores.
void PrintTo(const Case& tested, std::ostream* out) {
    *out << tested.name;
}

// LARGE reaches 5 pixels beyond SMALL on each side, so it hides SMALL whole if it counts as a
// cover at all.
constexpr Rect SMALL{{10, 10}, {30, 30}}, LARGE{{5, 5}, {35, 35}};

// A piece stays one rectangle. A cover from x 20 to 50 over the full height of SMALL leaves x 10
// to 20, but one from 15 to 25 would leave two parts, so SMALL stays whole. Cuts fall on pixel
// bounds: with a cover that starts at x 10.5, the centre of pixel 10 lies on its edge, so that
// pixel is kept and the cut is at 11.
const Case CASES[] = {
    {"AnOpaqueCoverDropsWhatIsWhollyUnderIt", {{SMALL}, {LARGE}}, {{1}}},
    {"ItHidesNothingDrawnAfterIt", {{LARGE}, {SMALL}}, {{0}, {1}}},
    {"ATranslucentCoverHidesNothing", {{SMALL}, {LARGE, WHITE.WithAlpha(0.99f)}}, {{0}, {1}}},
    {"NorDoesAnAdditiveOne", {{SMALL}, {.area = LARGE, .additive = true}}, {{0}, {1}}},
    {"NorOneThatFadesAsOne",
     {{SMALL}, {.area = LARGE, .color = WHITE.WithAlpha(0.5f), .fadesAsOne = true}},
     {{0}, {1}}},
    {"NorOneInsideAStencil", {{SMALL}, {.area = LARGE, .stenciled = true}}, {{0}, {1}}},
    {"NorATurnedOne", {{SMALL}, {.area = {{0, 0}, {40, 40}}, .turn = 10}}, {{0}, {1}}},
    {"CoveredAlongOneSideItIsCutBack", {{SMALL}, {{{20, 0}, {50, 50}}}}, {{0, Rect{{10, 10}, {20, 30}}}, {1}}},
    {"CoveredAcrossItsMiddleItStaysWhole", {{SMALL}, {{{15, 0}, {25, 50}}}}, {{0}, {1}}},
    {"PiecesThatMeetHideAsOne", {{SMALL}, {{{0, 0}, {50, 20}}}, {{{0, 20}, {50, 50}}}}, {{1}, {2}}},
    {"APixelWhoseCentreIsOnTheCoversEdgeStillShows",
     {{{{10.5f, 10}, {30, 30}}}, {{{10.5f, 0}, {50, 50}}}},
     {{0, Rect{{10.5f, 10}, {11, 30}}}, {1}}},
    {"OnlyThatPixel", {{{{11, 10}, {30, 30}}}, {{{10.5f, 0}, {50, 50}}}}, {{1}}},
    {"WhatIsOffTheScreenNeedsNoCover", {{{{-50, 10}, {30, 30}}}, {{{0, 0}, {50, 50}}}}, {{1}}},
    // Less the row of texels at the edge of its solid part, which filtering mixes with the translucent one above.
    {"APictureHidesWithItsSolidPart",
     {{{{5, 2}, {35, 28}}}, {{{5, 20}, {35, 35}}}, {.area = {{0, 0}, {40, 40}}, .textured = true}},
     {{1, Rect{{5, 29}, {35, 35}}}, {2}}},
    {"ButNotWhenItIsShrunk",
     {{{{5, 2}, {15, 10}}}, {.area = {{0, 0}, {20, 20}}, .textured = true, .texelsPerPixel = 2}},
     {{0}, {1}}},
};

// Read from right to left: the centre moves to the origin, the turn is made there, and the result
// moves back, so the centre stays where it was. With a turn of 0 this changes nothing.
Affine TurnOf(const Piece& piece) {
    const Vec2 centre = piece.area.Center();
    return Affine::FromPose(centre, piece.turn, {1, 1}) * Affine::FromPose(-centre, 0, {1, 1});
}

void Paint(Batcher& batcher, const Piece& piece) {
    Clip clip{SCREEN};
    // The stencil's shape fills the screen and so clips nothing off. If the cover inside it fails
    // to hide what is below, it is for having a stencil and not for its area. The shape's own quad
    // is not expected among the drawn boxes.
    if (piece.stenciled) {
        clip.stencil = batcher.BeginStencil(NO_STENCIL);
        batcher.BeginShape({}, SCREEN);
        batcher.Add(Quad::Upright(nullptr, SCREEN, {}));
    }
    batcher.BeginGraphic({.toPixels = TurnOf(piece),
                          .tint = piece.color,
                          .additive = piece.additive,
                          .fadesAsOne = piece.fadesAsOne,
                          .clip = clip});
    if (!piece.textured) return batcher.Add(Quad::Upright(nullptr, piece.area, {}));
    // The texels grow with texelsPerPixel, so an area of 20 x 20 at 2 texels a pixel shows all 40
    // x 40 texels at half size.
    Quad quad = Quad::Upright(&PICTURE, piece.area, {{0, 0}, piece.area.Size() * piece.texelsPerPixel});
    // Texel rows run down while pixels run up, so in an area 40 high the solid rows from 10 on lie
    // at pixels 0 to 30. Without the row that filtering mixes, the cover ends at 29, which is why
    // a piece from 20 to 35 is cut to 29 to 35.
    quad.solid = PICTURE_SOLID;
    batcher.Add(quad);
}

/// Each quad's box, in drawing order.
std::vector<Rect> Drawn(const Batcher& batcher) {
    std::vector<Rect> drawn;
    for (const Batch& batch : batcher.Batches()) {
        // Each quad has four vertices in a row. A turned quad comes back as the upright box around
        // it, and the borders between batches are lost, so tests that care about calls look at
        // Batches() itself.
        for (std::size_t first = 0; first < batch.vertices.size(); first += 4) {
            std::array<Vec2, 4> corners;
            for (int i = 0; i < 4; ++i) corners[i] = batch.vertices[first + i].position;
            drawn.push_back(BoundsOf(corners));
        }
    }
    return drawn;
}

// Compares within a thousandth, for the corners of a turned box are rounded.
MATCHER_P(IsBox, expected, "") {
    *result_listener << fmt::format("[{}, {}] to [{}, {}]", arg.min.x, arg.min.y, arg.max.x, arg.max.y);
    return glm::distance(arg.min, expected.min) < 1e-3f && glm::distance(arg.max, expected.max) < 1e-3f;
}

class BatcherCoverTest : public testing::TestWithParam<Case> {};

TEST_P(BatcherCoverTest, LeavesOutWhatIsHidden) {
    const std::vector<Piece>& pieces = GetParam().pieces;
    Batcher batcher;
    batcher.Reset();
    for (const Piece& piece : pieces) Paint(batcher, piece);
    batcher.DropHidden({});

    std::vector<testing::Matcher<Rect>> expected;
    // An uncut piece is expected at the box around its turned area, as Drawn returns it. A square
    // of 40 turned by 10 degrees gives a box about 46.3 wide.
    for (const auto& [piece, cutTo] : GetParam().left) {
        expected.push_back(IsBox(cutTo.value_or(BoundsOf(pieces[piece].area, TurnOf(pieces[piece])))));
    }
    // Order and count are compared too, so a hidden quad left in or a pair swapped fails as well.
    EXPECT_THAT(Drawn(batcher), testing::ElementsAreArray(expected));
}

INSTANTIATE_TEST_SUITE_P(Each, BatcherCoverTest, testing::ValuesIn(CASES), testing::PrintToStringParamName());

// The cover starts at x 30 and is higher than the picture, so the picture keeps 30 of its 40
// pixels and u must end at 30 / 40 = 0.75. The v range stays 0 to 1, with 1 at the bottom edge. A
// cut that moved the corners alone would squeeze the whole picture into the smaller quad.
TEST(BatcherTest, ACutQuadShowsTheSameTexelsWhereItStillShows) {
    Batcher batcher;
    batcher.Reset();
    batcher.BeginGraphic({.clip = {SCREEN}});
    batcher.Add(Quad::Upright(&PICTURE, {{0, 0}, {40, 20}}, {{0, 0}, {40, 40}}));
    batcher.BeginGraphic({.clip = {SCREEN}});
    batcher.Add(Quad::Upright(nullptr, {{30, 0}, {50, 50}}, {}));
    batcher.DropHidden({});

    const std::vector<Vertex>& picture = batcher.Batches()[0].vertices;
    // Four vertices mean that the plain cover did not join the picture's batch; the loop below
    // also relies on them.
    ASSERT_EQ(picture.size(), 4u);
    const std::array<Vec2, 4> corners{Vec2{0, 0}, {30, 0}, {30, 20}, {0, 20}};
    const std::array<Vec2, 4> uvs{Vec2{0, 1}, {0.75f, 1}, {0.75f, 0}, {0, 0}};
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(picture[i].position, corners[i]) << i;
        EXPECT_NEAR(glm::distance(picture[i].uv, uvs[i]), 0, 1e-6f) << i;
    }
}

TEST(BatcherTest, CoversOfAViewDrawnLaterHideToo) {
    Batcher batcher;
    batcher.Reset();
    batcher.BeginGraphic({.clip = {SCREEN}});
    batcher.Add(Quad::Upright(nullptr, SMALL, {}));
    batcher.Add(Quad::Upright(nullptr, {{60, 60}, {70, 70}}, {}));
    const Cover above{{{0, 0}, {40, 40}}, 0};
    batcher.DropHidden({&above, 1});
    EXPECT_THAT(Drawn(batcher), testing::ElementsAre(IsBox(Rect{{60, 60}, {70, 70}})));

    // Works on what the first call left: SMALL lies outside this cover and would show again if the
    // calls began anew. A batch that loses its last quad must go as well.
    batcher.DropHidden(std::array{Cover{{{50, 50}, {80, 80}}, 0}});
    EXPECT_TRUE(batcher.Batches().empty());
}

/// Glyphs, say, on a page with a solid point, and boxes of plain colour over and under them: each order makes one
/// draw call, its quads in their order, the plain ones drawn from the solid point. A page without one makes a call
/// for each change.
TEST(BatcherTest, PlainQuadsShareTheCallOfATextureWithASolidPoint) {
    Texture page({64, 64}, TextureFormat::Coverage);
    // The solid block covers texels 56 to 60, and its middle, 58 / 64, is where plain quads should
    // sample.
    page.MakeSolid({56, 56}, {4, 4});
    const Vec2 solid{58.0f / 64, 58.0f / 64};
    // Each box overlaps the next, so the three cannot be regrouped by texture without changing the
    // picture.
    const Rect first{{0, 0}, {20, 20}}, second{{10, 10}, {30, 30}}, third{{20, 20}, {40, 40}};
    const auto paint = [](Batcher& batcher, const Texture* texture, const Rect& area) {
        batcher.BeginGraphic({.clip = {SCREEN}});
        // Plain quads are given the same texels as glyphs, so their coordinates are right below
        // only if the batcher replaces them.
        batcher.Add(Quad::Upright(texture, area, {{0, 0}, {8, 8}}));
    };

    for (const bool glyphFirst : {true, false}) {
        Batcher batcher;
        batcher.Reset();
        const Texture* outer = glyphFirst ? &page : nullptr;
        const Texture* inner = glyphFirst ? nullptr : &page;
        paint(batcher, outer, first);
        paint(batcher, inner, second);
        paint(batcher, outer, third);
        batcher.DropHidden({});
        ASSERT_EQ(batcher.Batches().size(), 1u) << glyphFirst;
        const Batch& batch = batcher.Batches()[0];
        EXPECT_EQ(batch.state.texture, &page);
        EXPECT_THAT(Drawn(batcher), testing::ElementsAre(IsBox(first), IsBox(second), IsBox(third)));
        for (std::size_t corner = 0; corner < 12; ++corner) {
            // Corners 4 to 7 belong to the middle quad, which is plain if the glyphs come first;
            // otherwise the outer two are plain. Glyphs use texels 0 to 8 of 64, hence u up to
            // 0.125, far from the solid point.
            const bool plain = (corner / 4 == 1) == glyphFirst;
            if (plain) EXPECT_EQ(batch.vertices[corner].uv, solid) << glyphFirst << corner;
            if (!plain) EXPECT_LE(batch.vertices[corner].uv.x, 0.125f) << glyphFirst << corner;
        }
    }

    // PICTURE was given no solid point, so the plain quad in the middle splits the calls into
    // three.
    Batcher batcher;
    batcher.Reset();
    paint(batcher, &PICTURE, first);
    paint(batcher, nullptr, second);
    paint(batcher, &PICTURE, third);
    batcher.DropHidden({});
    EXPECT_EQ(batcher.Batches().size(), 3u);
}

}  // namespace
}  // namespace Engine
