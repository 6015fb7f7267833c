/*
 * Draws small scenes on a screen of 100 x 100 pixels and compares single pixels of the captured
 * picture with expected colours. `Show` sets the stage and loads a scene, `Expect` captures it and
 * probes the result. The table of pictures covers what a still scene shows; the tests after it
 * mostly change a scene between captures and watch what is kept from one to the next: draw order,
 * textures, atlas pages and camera pictures. Some also count draw calls, decoded pictures or
 * waits, which pixels alone cannot tell.
 */
#include <fmt/format.h>

#include "engine/platform/Screen.h"
#include "engine/render/Atlas.h"
#include "engine/render/Camera.h"
#include "engine/render/Canvas.h"
#include "engine/render/Image.h"
#include "engine/render/Renderer.h"
#include "engine/render/Texture.h"
#include "support/GameTest.h"
#include "support/TemporaryFolder.h"

namespace Engine {
namespace {

constexpr int RED = 0xff0000, GREEN = 0x00ff00, BLUE = 0x0000ff, LIT = 0xffffff, DARK = 0x000000;

/// The colour expected at a point, measured y up from the centre of the screen.
struct Probe {
    // Both run from -50 to 49; (0, 0) is the pixel just right of and above the centre.
    int x, y, rgb;
};

/// A screen of 100 x 100 pixels before a camera that shows one unit as one pixel.
class RendererTest : public Testing::GameTest {
protected:
    // The scene is appended to the camera's entry, so it must consist of top-level YAML list
    // items. Layers and texture are added before loading, since scenes refer to them by name. The
    // orthographic size of 50 is half the view's height.
    void Show(const std::string& scene) {
        Service<Screen>().SetResolution({100, 100});
        AddAssets(R"(
Layers: {TestLayers: {layers: [Default, Far], sortingLayers: [Back, Default]}}
RenderTexture: {Picture: {size: [50, 50]}})");
        LoadScene("- {name: Eye, Camera: {orthographicSize: 50}}\n" + scene);
    }

    static void Expect(const std::vector<Probe>& probes) {
        const Bitmap picture = Service<Renderer>().Capture();
        for (const auto& [x, y, rgb] : probes) {
            // Bitmap rows run downwards: y = 49 is row 0 and y = -50 is row 99.
            const Pixel seen = picture.At(50 + x, 49 - y);
            const int error = std::max({std::abs(seen.r - (rgb >> 16)), std::abs(seen.g - (rgb >> 8 & 0xff)),
                                        std::abs(seen.b - (rgb & 0xff))});
            EXPECT_LE(error, 3) << fmt::format("({}, {}) is {:02x}{:02x}{:02x}, not {:06x}", x, y, seen.r, seen.g,
                                               seen.b, rgb);
        }
    }
};

struct Picture {
    const char* name;
    const char* scene;
    std::vector<Probe> probes;
};

void PrintTo(const Picture& picture, std::ostream* out) {
    *out << picture.name;
}

// Some of the numbers: a radial fill of 0.4 from the top covers 144 degrees, so (38, -38) at 135
// is drawn and (10, -30) at 162 is not. A linear fill of 0.25 leaves the top 20 of 80 rows, y from
// 20 to 40. The haze is red at half alpha, which gives 0x800080 over blue and 0x8000ff when added
// to it. Nested alphas of 0.5 make 0.25, or 0x40. A sorting group sorts as one, so the orders 9
// and -9 inside it matter only among its own images.
const Picture PICTURES[] = {
    {"SpriteAtItsOwnSize",
     "- Image: {sprite: swatch/shapes/quarters}",
     {{-10, 9, RED}, {9, 9, GREEN}, {-10, -10, BLUE}, {9, -10, LIT}, {10, 0, DARK}, {0, -11, DARK}}},
    {"SpriteInPlaceAndMirrored",
     "- {scale: [-1, 1], Image: {sprite: swatch/shapes/quarters, inPlace: true}}",
     {{-15, 25, RED}, {-25, 15, LIT}, {0, 0, DARK}}},
    {"AspectKeptTowardsThePivot",
     "- {size: [40, 80], pivot: [0.5, 1], position: [0, 40], Image: {sprite: swatch/shapes/quarters, keepAspect: "
     "true}}",
     {{-15, 35, RED}, {15, 5, LIT}, {0, -5, DARK}}},
    {"NineSlice",
     "- {size: [80, 80], Image: {sprite: swatch/shapes/frame}}",
     {{-34, 0, GREEN}, {-28, 0, BLUE}, {0, 37, RED}, {0, 32, BLUE}, {38, -38, BLUE}}},
    {"Tiles",
     "- {size: [50, 20], Image: {sprite: swatch/shapes/quarters, tiled: true}}",
     {{-20, 5, RED}, {-10, 5, GREEN}, {0, 5, RED}, {22, 5, RED}, {27, 5, DARK}}},
    {"LinearFillCropsInsteadOfSqueezing",
     "- {size: [80, 80], Image: {sprite: swatch/shapes/quarters, fillFrom: Top, fillAmount: 0.25}}",
     {{-20, 22, RED}, {20, 22, GREEN}, {-20, 18, DARK}}},
    {"RadialFillClockwise",
     "- {size: [80, 80], Image: {sprite: swatch/shapes/quarters, fill: Radial, fillFrom: Top, fillAmount: 0.4}}",
     {{35, 35, GREEN}, {38, -38, LIT}, {10, -30, DARK}, {-20, 20, DARK}}},
    {"RadialFillAnticlockwise",
     "- {size: [80, 80], Image: {fill: Radial, fillFrom: Right, clockwise: false, fillAmount: 0.1}}",
     {{35, 20, LIT}, {35, 32, DARK}, {35, -5, DARK}}},
    {"ShrunkArtIsAveraged",
     "- {size: [10, 10], Image: {sprite: swatch/shapes/stripes}}",
     {{0, 0, 0x808080}, {1, 0, 0x808080}}},
    {"Blending",
     R"(
- {size: [100, 100], Image: {color: "#0000ff"}}
- {position: [-30, 0], Image: {sprite: swatch/shapes/haze}}
- {Image: {sprite: swatch/shapes/haze, blend: Additive}}
- {position: [30, 0], Image: {sprite: swatch/shapes/haze, colorFill: "#00ff00"}})",
     {{-30, 0, 0x800080}, {0, 0, 0x8000ff}, {30, 0, 0x008080}}},
    {"GroupAlphasMultiply",
     R"(
- CanvasGroup: {alpha: 0.5}
  children:
    - {position: [-20, 0], size: [20, 20], CanvasGroup: {alpha: 0.5}, Image: {}}
    - {position: [20, 0], size: [20, 20], CanvasGroup: {ignoreParentGroups: true}, Image: {}})",
     {{-20, 0, 0x404040}, {20, 0, LIT}}},
    {"SortingLayerThenOrderAndGroupsAsOne",
     R"(
- {size: [20, 20], Image: {color: "#ffffff", sortingOrder: 2}}
- SortingGroup: {sortingOrder: 1}
  children:
    - {size: [40, 40], Image: {color: "#ff0000", sortingOrder: 9}}
    - {size: [60, 60], Image: {color: "#00ff00", sortingOrder: -9}}
- {size: [90, 90], Image: {color: "#0000ff", sortingLayer: Back, sortingOrder: 99}})",
     {{0, 0, LIT}, {15, 0, RED}, {25, 0, GREEN}, {40, 0, BLUE}}},
    {"CanvasByHierarchyUnlessOverridden",
     R"(
- Canvas: {}
  CanvasScaler: {scaleMode: ConstantPixelSize}
  children:
    - {size: [1, 1], RectMask: {}, children: [{size: [20, 20], Canvas: {overrideSorting: true}, Image: {}}]}
    - {size: [60, 60], Image: {color: "#00ff00", sortingOrder: 5}}
    - {size: [40, 40], Image: {color: "#ff0000"}}
- {size: [90, 90], Image: {color: "#0000ff", sortingOrder: 99}})",
     {{8, 8, LIT}, {15, 0, RED}, {25, 0, GREEN}, {40, 0, BLUE}}},
    {"BatchingKeepsOverlapsInOrder",
     R"(
- {size: [80, 80], Image: {sprite: swatch/shapes/disc}}
- {size: [40, 40], Image: {color: "#ff0000"}}
- {size: [20, 20], Image: {sprite: swatch/shapes/disc, color: "#0000ff"}})",
     {{0, 0, BLUE}, {15, 0, RED}, {30, 0, LIT}}},
    {"RectangleMasksUprightAndTurned",
     R"(
- {position: [-25, 25], size: [20, 20], RectMask: {}, children: [{size: [200, 200], Image: {}}]}
- {position: [20, -20], size: [30, 30], rotation: 45, RectMask: {}, children: [{size: [200, 200], Image: {}}]})",
     {{-35, 34, LIT}, {-36, 25, DARK}, {-25, 35, DARK}, {-25, -25, DARK}, {38, -20, LIT}, {34, -6, DARK}}},
    {"NestedSpriteMasksIntersect",
     R"(
- Image: {sprite: swatch/shapes/disc}
  SpriteMask: {}
  children:
    - position: [20, 0]
      Image: {sprite: swatch/shapes/disc, color: "#00ff00"}
      SpriteMask: {showGraphic: true}
      children: [{size: [200, 200], Image: {color: "#ff0000"}}]
    - {position: [-15, 0], size: [6, 200], Image: {color: "#0000ff"}})",
     {{10, 0, RED}, {1, 17, DARK}, {30, 0, DARK}, {-5, 0, DARK}, {-15, 0, BLUE}, {-16, 18, DARK}}},
    {"RevealedOnlyUnderItsLamps",
     R"(
- {size: [100, 100], Image: {color: "#ff0000", revealedBy: uv}}
- {size: [100, 100], Image: {color: "#00ff00", revealedBy: heat}}
- {position: [-25, 0], Image: {sprite: swatch/shapes/disc}, SpriteMask: {reveals: uv}}
- {position: [25, 20], Image: {sprite: swatch/shapes/disc}, SpriteMask: {reveals: uv}})",
     {{-25, 0, RED}, {25, 20, RED}, {0, 0, DARK}, {25, -30, DARK}}},
    {"CameraDrawsItsLayerIntoATexture",
     R"(
- Camera: {orthographicSize: 25, layers: [Far], targetTexture: Picture}
- {layer: Far, size: [20, 14], RectMask: {}, pivot: [0.5, 0.3], children: [{layer: Far, position: [0, -3], Image: {sprite: swatch/shapes/quarters}}]}
- {position: [0, 30], Image: {texture: Picture, color: "#ff80ff"}}
- {size: [100, 100], Image: {color: "#0000ff", sortingOrder: -1}})",
     {{-5, 37, RED}, {5, 37, 0x008000}, {5, 27, 0xff80ff}, {5, 23, BLUE}, {0, 0, BLUE}}},
    {"CamerasStackByDepth",
     R"(
- {position: [-20, 0], Camera: {orthographicSize: 50, layers: [Far], depth: -1, background: "#0000ff"}}
- {layer: Far, size: [40, 40], Image: {color: "#ff0000", sortingOrder: 9}}
- {size: [20, 20], Image: {}})",
     {{5, 0, LIT}, {35, 0, RED}, {-15, 0, BLUE}}},
};

// Only the parameter interface is added, because `RendererTest` already brings the fixture base
// that `TestWithParam` would bring a second time.
class RendererPictureTest : public RendererTest, public testing::WithParamInterface<Picture> {};

TEST_P(RendererPictureTest, Shows) {
    Show(GetParam().scene);
    Expect(GetParam().probes);
}

INSTANTIATE_TEST_SUITE_P(Each, RendererPictureTest, testing::ValuesIn(PICTURES), testing::PrintToStringParamName());

// The order is kept between captures, so each change here must make the renderer sort again. Every
// step changes the colour in the middle, which a stale order would not do.
TEST_F(RendererTest, TheCachedOrderFollowsEveryKindOfChange) {
    Show(R"(
- {name: Red, size: [20, 20], Image: {color: "#ff0000"}}
- {name: Green, size: [20, 20], Image: {color: "#00ff00"}})");
    Expect({{0, 0, GREEN}});
    Find("Red").MoveToFront();
    Expect({{0, 0, RED}});
    Find<Image>("Red").SetSortingOrder(-1);
    Expect({{0, 0, GREEN}});
    // The layer outweighs the order: Green falls behind Red although Red's order is now -1.
    Find<Image>("Green").SetSortingLayer("Back");
    Expect({{0, 0, RED}});
    Find<Image>("Red").SetEnabled(false);
    Expect({{0, 0, GREEN}});
    Find("Green").Destroy();
    RunFrames();
    Expect({{0, 0, DARK}});
}

TEST_F(RendererTest, UpdatesToATextureShowBeforeAndAfterItIsFirstDrawn) {
    Show("- {name: Surface, size: [90, 90], Image: {color: '#00ff00'}}");
    // On a surface of 90 x 90 each texel covers 30 x 30 pixels, with row 0 at the top. A coverage
    // texel is one byte, and the green comes from the image's colour.
    const auto texture = std::make_shared<Texture>(Int2(3, 3), TextureFormat::Coverage);
    const std::uint8_t solid[] = {255};
    Find<Image>("Surface").SetTexture(texture);

    // This update comes before the texture is first drawn and the next one after; the second must
    // add to the first, not replace it.
    texture->Update({0, 0}, {1, 1}, solid);
    Expect({{-35, 35, GREEN}, {35, -35, DARK}});
    texture->Update({2, 2}, {1, 1}, solid);
    Expect({{-35, 35, GREEN}, {35, -35, GREEN}, {35, 35, DARK}});
    EXPECT_THROW(texture->Update({3, 2}, {1, 1}, solid), std::out_of_range);
}

TEST_F(RendererTest, ATallPictureReachesTheDeviceWholeFromAFileAndFromMemory) {
    // Sent in bands of fewer rows, the last of them short.
    Bitmap picture({64, 5000}, {255, 0, 0, 255});
    for (int y = 0; y < 500; ++y) {
        // Paints the top 500 rows blue and the bottom 500 green in one pass, each 10 pixels high
        // once 5000 rows shrink to 100.
        for (int x = 0; x < 64; ++x) picture.At(x, y) = {0, 0, 255, 255}, picture.At(x, 4999 - y) = {0, 255, 0, 255};
    }
    const Testing::TemporaryFolder folder;
    picture.SavePng(folder / "tall.png");

    Show("- {name: Surface, size: [100, 100], Image: {}}");
    for (const auto& texture :
         {std::make_shared<Texture>(picture.Size(), folder / "tall.png"), std::make_shared<Texture>(picture)}) {
        Find<Image>("Surface").SetTexture(texture);
        // The pixel at y = 47 shows rows 100 to 149 and the one at y = -48 rows 4850 to 4899, so
        // bands that are missing at either end or swapped show as a wrong colour.
        Expect({{0, 47, BLUE}, {0, 0, RED}, {0, -48, GREEN}});
    }
}

TEST_F(RendererTest, APageReleasedUnseenIsReadAgainToDrawOrHitTest) {
    Show(R"(
- {name: Disc, size: [40, 40], Image: {sprite: swatch/shapes/disc, alphaHitThreshold: 0.5}}
- {position: [-40, 40], size: [10, 10], Image: {sprite: swatch/shapes/stripes}})");
    Image& disc = Find<Image>("Disc");
    // The second time, the page comes back with room for the half-size copy of the stripes, drawn shrunk the first.
    for (int time = 0; time < 2; ++time) {
        Expect({{0, 0, LIT}, {18, 18, DARK}, {-40, 40, 0x808080}});
        EXPECT_TRUE(disc.HitTest({0, 0}));
        // The disc has a radius of 20: this point is just inside, while (18, 18) lies about 25
        // from the centre, in a transparent corner.
        EXPECT_TRUE(disc.HitTest({19.5f, 0}));
        EXPECT_FALSE(disc.HitTest({18, 18}));
        // A frame passes without a capture, so that the page counts as undrawn for one frame and
        // the next round has to read it again.
        RunFrames();
        Atlas::ReleasePagesUndrawnFor(1);
    }
}

TEST_F(RendererTest, LeavingAScenePutsAsidePagesThatNothingShowsOrAwaits) {
    // The three sprites have to come from different pages, or one image would keep the page of
    // another.
    Show(R"(
- {name: Kept, size: [40, 40], Image: {sprite: swatch/shapes/disc}}
- {name: Gone, position: [-40, 40], size: [10, 10], Image: {sprite: puppet/doll/body}}
- {name: Later, position: [40, 40], size: [10, 10], Image: {sprite: film/cards/red}})");
    Renderer& renderer = Service<Renderer>();
    Image &gone = Find<Image>("Gone"), &later = Find<Image>("Later");
    later.SetEnabled(false);
    Expect({{0, 0, LIT}});
    // Sends the page ahead while no image shows it; that alone must hold it through the release
    // below.
    renderer.Prepare(later.GetSprite()->GetTexture());
    gone.SetEnabled(false);
    // Frames that draw nothing, as when one in many is drawn.
    RunFrames();
    Atlas::ReleaseUnusedPages();

    // Taken after the release, so that each further step of 1 below stands for one page read
    // again.
    const int decoded = renderer.DecodedPictures();
    later.SetEnabled(true);
    Expect({{0, 0, LIT}, {40, 40, RED}});
    EXPECT_EQ(renderer.DecodedPictures(), decoded) << "the page shown and the page sent ahead stay";
    // Enabling alone starts the reading; the count rises without a capture.
    gone.SetEnabled(true);
    EXPECT_EQ(renderer.DecodedPictures(), decoded + 1) << "the page that nothing showed is read again";

    // Once drawn, a page sent ahead stays only while something shows it.
    later.SetEnabled(false);
    RunFrames();
    Atlas::ReleaseUnusedPages();
    later.SetEnabled(true);
    EXPECT_EQ(renderer.DecodedPictures(), decoded + 2);

    // Enabled and disabled again unseen, as a window may be, an image keeps its page no longer than if it had been
    // drawn.
    later.SetEnabled(false);
    RunFrames();
    Atlas::ReleaseUnusedPages();
    later.SetEnabled(true);
    EXPECT_EQ(renderer.DecodedPictures(), decoded + 3);

    // A page sent ahead stays held through an image that shows it and goes again unseen.
    later.SetEnabled(false);
    RunFrames();
    Atlas::ReleaseUnusedPages();
    // This makes the fourth reading; showing, hiding and showing again must add none.
    renderer.Prepare(later.GetSprite()->GetTexture());
    later.SetEnabled(true);
    later.SetEnabled(false);
    Atlas::ReleaseUnusedPages();
    later.SetEnabled(true);
    EXPECT_EQ(renderer.DecodedPictures(), decoded + 4);
}

TEST_F(RendererTest, APageSentAheadArrivesWithoutStallingTheDrawThatFirstShowsIt) {
    Show(R"(
- {name: Kept, size: [40, 40], Image: {sprite: swatch/shapes/disc}}
- {name: Later, position: [40, 40], size: [10, 10], Image: {sprite: film/cards/red}})");
    Renderer& renderer = Service<Renderer>();
    Image& later = Find<Image>("Later");
    later.SetEnabled(false);
    Expect({{0, 0, LIT}});
    // The count rises when a draw has to wait, and not through `AwaitPictures`, which is called
    // below without changing it.
    const int awaited = renderer.AwaitedPictures();

    renderer.Prepare(later.GetSprite()->GetTexture());
    RunFrames();
    renderer.AwaitPictures();  // As a fade back does, while the screen is still dark.
    later.SetEnabled(true);
    Expect({{0, 0, LIT}, {40, 40, RED}});
    EXPECT_EQ(renderer.AwaitedPictures(), awaited);

    // Shown without having been sent, it is waited for by the draw.
    later.SetEnabled(false);
    RunFrames();
    Atlas::ReleaseUnusedPages();
    later.SetEnabled(true);
    Expect({{40, 40, RED}});
    EXPECT_EQ(renderer.AwaitedPictures(), awaited + 1);

    // Released while on its way, it is read afresh when it is next shown.
    later.SetEnabled(false);
    RunFrames();
    Atlas::ReleaseUnusedPages();
    later.SetEnabled(true);
    later.SetEnabled(false);
    // No capture comes in between, so the reading that the enabling started may still be under way
    // when its page is released. The next enabling must not depend on what that reading delivers.
    Atlas::ReleaseUnusedPages();
    later.SetEnabled(true);
    Expect({{40, 40, RED}});
}

TEST_F(RendererTest, LeavingAScenePutsAsideTheCameraPicturesThatNothingShows) {
    // The drawer shows 50 x 50 units in 50 x 50 pixels, so the sprite appears at its own size
    // around (0, 30), with its red quarter up and to the left.
    Show(R"(
- {name: Drawer, Camera: {orthographicSize: 25, layers: [Far], targetTexture: Picture}}
- {layer: Far, Image: {sprite: swatch/shapes/quarters}}
- {name: Shown, position: [0, 30], Image: {texture: Picture}})");
    Camera& drawer = Find<Camera>("Drawer");
    Image& shown = Find<Image>("Shown");
    Expect({{-5, 35, RED}});

    // What shows the picture keeps it, though nothing draws into it now.
    drawer.SetEnabled(false);
    Atlas::ReleaseUnusedPages();
    Expect({{-5, 35, RED}});

    shown.SetEnabled(false);
    Atlas::ReleaseUnusedPages();
    shown.SetEnabled(true);
    // The picture was dropped while neither a camera nor an image used it, and with the camera
    // still off it comes back empty.
    Expect({{-5, 35, DARK}});
    drawer.SetEnabled(true);
    Expect({{-5, 35, RED}});
}

TEST_F(RendererTest, AGridOfAlternatingTexturesTakesOneCallForEach) {
    std::string grid;
    for (int cell = 0; cell < 25; ++cell) {
        // Cells stand 20 apart from -40 to 40, as wide as the sprite, so they touch without
        // overlapping: cell 7 lies at (0, -20).
        grid += fmt::format("- {{position: [{}, {}], Image: {{sprite: swatch/shapes/quarters}}, children: [{}]}}\n",
                            cell % 5 * 20 - 40, cell / 5 * 20 - 40, "{size: [4, 4], Image: {color: '#000000'}}");
    }
    // The last image lies outside the view, and its texture must cost no call.
    Show(grid + "- {position: [500, 0], Image: {texture: Picture}}");
    Expect({{40, 40, DARK}, {35, 45, RED}});
    // In scene order the 50 images would switch texture each time. As no sprite overlaps the black
    // square of another cell, all sprites can go first and all squares after them.
    EXPECT_EQ(Service<Renderer>().DrawCalls(), 2);
}

TEST_F(RendererTest, WhatAnOpaqueOverlayCoversIsLeftOut) {
    Show(R"(
- {size: [40, 40], Image: {sprite: swatch/shapes/disc}}
- {position: [0, 25], size: [100, 30], Image: {color: "#0000ff"}}
- Canvas: {}
  CanvasScaler: {scaleMode: ConstantPixelSize}
  children: [{size: [60, 60], Image: {color: "#ff0000"}}])");
    // The overlay reaches up to y = 30 and the blue band from 10 to 40, so the pixels 29 and 30,
    // and then 39 and 40, lie on either side of an edge.
    Expect({{0, 0, RED}, {0, 29, RED}, {0, 30, BLUE}, {0, 39, BLUE}, {0, 40, DARK}, {40, 0, DARK}});
    // The disc under it needs no call of its own, and the blue band is drawn where it shows.
    EXPECT_EQ(Service<Renderer>().DrawCalls(), 2);
}

TEST_F(RendererTest, TheContentCheckNamesUnknownLayersAndSprites) {
    AddFile("scenes/wrong.yaml", R"(
- Image: {sortingLayer: Attic}
- Camera: {layers: [Cellar]}
- Image: {sprite: swatch/shapes/missing})");
    // Exactly these three complaints are accepted; one about any other content would fail the test
    // as well.
    EXPECT_THAT(CheckContent(), testing::UnorderedElementsAre(testing::ContainsRegex("wrong.yaml:2: .*Attic"),
                                                              testing::ContainsRegex("wrong.yaml:3: .*Cellar"),
                                                              testing::ContainsRegex("wrong.yaml:4: .*missing")));
}

}  // namespace
}  // namespace Engine
