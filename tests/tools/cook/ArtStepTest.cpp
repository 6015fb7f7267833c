/*
 * Cooks small SVG drawings and compares the atlas that comes out, both its YAML index and the
 * texels of its page, with values worked out by hand. Most tests write one drawing, cook it
 * through CookDrawing and then look up sprites in the index that this leaves behind. The last two
 * tests need no files: they try the search for an opaque rectangle and the packing of pages
 * directly.
 */
#include <png.h>

#include "content/cook/art/AtlasLayout.h"
#include "engine/content/Node.h"
#include "tools/cook/CookTest.h"

namespace Cook {
namespace {

using testing::ElementsAre;

class ArtStepTest : public CookTest {
protected:
    void CookDrawing(const std::string& svg) {
        source.Write("art/desk/fan.svg", svg);
        ASSERT_THAT(Cook().errors, testing::IsEmpty());
        index = Engine::ParseYaml(ReadFile(Out("art/desk/atlas.yaml")), "atlas.yaml");
    }

    // An empty name means the sprite of the whole drawing, "/body" that of a group, and
    // "/body@blue" that of the group in a variant.
    const Engine::Node& Sprite(const std::string& name) const { return index.At("sprites").At("desk/fan" + name); }

    static std::vector<double> Numbers(const Engine::Node& list) {
        std::vector<double> numbers;
        for (const Engine::Node& item : list.Items()) numbers.push_back(item.Number());
        return numbers;
    }

    /// Its opaque rectangle, from its own top left corner.
    std::vector<double> Solid(const std::string& name) const {
        std::vector<double> solid = Numbers(Sprite(name).At("solid"));
        const std::vector<double> place = Numbers(Sprite(name).At("texels"));
        // The index gives the rectangle in texels of the page. An empty one is all zeros and has
        // no place there, so it is not shifted.
        if (solid[2] > 0) solid[0] -= place[0], solid[1] -= place[1];
        return solid;
    }

    /// The page's texel at an offset from the sprite's top left corner, as the file has it: "rrggbbaa".
    std::string Texel(const std::string& name, int x, int y) const {
        png_image page{.version = PNG_IMAGE_VERSION};
        // No other format is asked for between the two calls, so the texels come as the file
        // stores them. The buffer has four bytes for each, which relies on a page of 8-bit RGBA.
        png_image_begin_read_from_file(&page, Out("art/desk/atlas-0.png").c_str());
        std::vector<std::array<std::uint8_t, 4>> texels(std::size_t{page.width} * page.height);
        png_image_finish_read(&page, nullptr, texels.data(), 0, nullptr);
        const std::vector<double> place = Numbers(Sprite(name).At("texels"));
        // Offsets may be negative or pass the sprite's size, which is how the tests look into the
        // padding around it.
        return fmt::format("{:02x}",
                           fmt::join(texels.at(static_cast<size_t>((place[1] + y) * page.width + place[0] + x)), ""));
    }

    Engine::Node index;
};

TEST_F(ArtStepTest, GroupsAreCutAloneAndKeepTheirPlace) {
    CookDrawing(Svg(R"(<rect width="100" height="100" fill="#0f0"/>
        <g id="body"><rect x="10" y="20" width="30" height="40" fill="#f00"/></g>
        <g id="glass" opacity="0.5" data-resolution="2"><rect x="20" y="30" width="5" height="10" fill="#00f"/></g>
        <g id="panel" data-frame="50 50 20 10" data-border="1 2 3 4"><rect x="55" y="55" width="40" height="1"/></g>)",
                    "data-origin='10 100' width='50mm' height='20mm'"));

    EXPECT_THAT(Numbers(index.At("origins").At("desk/fan")), ElementsAre(10, 100));
    // Bounds are measured from the origin with y pointing up. The body spans 10 to 40 across and
    // 20 to 60 down, so its lower left corner is at 10 - 10 = 0 and 100 - 60 = 40.
    EXPECT_THAT(Numbers(Sprite("/body").At("bounds")), ElementsAre(0, 40, 30, 40));
    // Wholly opaque, it is solid as far as the copies of its edges reach.
    const std::vector<double> body = Numbers(Sprite("/body").At("texels"));
    EXPECT_THAT(Solid("/body"), ElementsAre(-2, -2, body[2] + 4, body[3] + 4));
    EXPECT_EQ(Texel("/body", -2, -2), "ff0000ff");
    // The body is 30 x 40 texels, so 31, 41 is the outermost copy of its lower right corner, as
    // -2, -2 is of its upper left one.
    EXPECT_EQ(Texel("/body", 31, 41), "ff0000ff");

    EXPECT_THAT(Numbers(Sprite("/glass").At("bounds")), ElementsAre(10, 60, 5, 10));
    // A resolution of 2 doubles the texels to 10 x 20, while the bounds above stay in the
    // drawing's units.
    EXPECT_THAT(Numbers(Sprite("/glass").At("texels")), ElementsAre(testing::_, testing::_, 10, 20));
    EXPECT_THAT(Solid("/glass"), ElementsAre(0, 0, 0, 0));
    // The colour is not multiplied by its opacity: blue stays ff beside an alpha of 80.
    EXPECT_EQ(Texel("/glass", 0, 0), "0000ff80");

    // The frame sets the bounds, not what is drawn: 50 - 10 = 40 across and 100 - 60 = 40 up, 20 x
    // 10 in size.
    EXPECT_THAT(Numbers(Sprite("/panel").At("bounds")), ElementsAre(40, 40, 20, 10));
    EXPECT_THAT(Numbers(Sprite("/panel").At("border")), ElementsAre(1, 2, 3, 4));
    EXPECT_EQ(Texel("/panel", 4, 5), "00000000");
    EXPECT_EQ(Texel("/panel", 5, 5), "000000ff");
    // The bar starts 5 texels into the frame and is cut at its right side, which leaves 15 of its
    // 40. There it touches the edge, so the 2 texels of padding count too; on its other sides it
    // does not.
    EXPECT_THAT(Solid("/panel"), ElementsAre(5, 5, 15 + 2, 1));
}

TEST_F(ArtStepTest, AFileWithoutGroupsIsOneSpriteAroundTheCentreOfItsViewBox) {
    CookDrawing(R"(<svg xmlns="http://www.w3.org/2000/svg" viewBox="-40 10 100 50" data-resolution="0.5">
        <g><rect x="-60" y="20" width="40" height="10"/></g></svg>)");
    // A group without an id does not make a sprite of its own. The view box has its centre at 10,
    // 35 and cuts the rectangle to -40..-20 across, so the left side is at -40 - 10 = -50 and the
    // bottom at 35 - 30 = 5.
    EXPECT_THAT(Numbers(Sprite("").At("bounds")), ElementsAre(-50, 5, 20, 10));
    EXPECT_THAT(Numbers(Sprite("").At("texels")), ElementsAre(2, 2, 10, 5));
}

TEST_F(ArtStepTest, AVariantAddsOnlyTheSpritesThatItChanges) {
    CookDrawing(Svg(R"(<defs><style data-variant="blue">.paint { fill: #00f }</style></defs>
        <style>.paint { fill: #f00 }</style>
        <style data-variant="bare">#wheel { display: none }</style>
        <g id="body"><rect class="paint" width="9" height="9"/></g>
        <g id="wheel"><rect width="4" height="4"/></g>)"));
    // Two groups and one changed sprite for each variant. A copy of the wheel in blue or of the
    // body in bare would make more.
    EXPECT_EQ(index.At("sprites").Entries().size(), 4u);
    EXPECT_EQ(Texel("/body", 0, 0), "ff0000ff");
    // The blue rule stands before the red one in the file and has equal weight, yet it must win in
    // its own variant.
    EXPECT_EQ(Texel("/body@blue", 0, 0), "0000ffff");
    // A group that its variant hides still gets a sprite, a clear one.
    EXPECT_EQ(Texel("/wheel@bare", 0, 0), "00000000");
}

TEST_F(ArtStepTest, APieceMayStayOffThePagesOrAskRoomForAHalfSizeCopy) {
    const std::string pieces = R"(<g id="body"><rect width="9" height="9"/></g>
        <g id="trail" data-atlas="none"><rect width="90" height="90"/></g>)";
    CookDrawing(Svg(pieces));
    EXPECT_THAT(index.At("sprites").Entries(), ElementsAre(testing::Field(&Engine::Node::key, "desk/fan/body")));
    // The 9 texels of the body and 2 of padding on either side make 13. The trail, had it been
    // packed, would need far more.
    EXPECT_THAT(Numbers(index.At("pages").Items()[0].At("size")), ElementsAre(13, 13));
    EXPECT_EQ(index.At("pages").Items()[0].Find("halfSize"), nullptr);

    CookDrawing(Svg(pieces, "data-atlas='small'"));
    EXPECT_TRUE(index.At("pages").Items()[0].At("halfSize").Bool());
}

TEST_F(ArtStepTest, FaultsNameTheirLine) {
    const std::string dot = "<rect width='4' height='4'/>";
    const std::pair<std::string, std::string> cases[] = {
        {"", "1: bad XML"},
        {Svg("<g>\n</rect>\n"), "3: bad XML"},
        {"<svg xmlns='http://www.w3.org/2000/svg'/>", "1: expected an <svg> with a viewBox"},
        {Svg("<g id='a'/>"), "2: desk/fan/a draws nothing"},
        {Svg("<g id='a'/>\n<g id='a'/>"), "3: 'a' is given twice"},
        {Svg("<g id='a' data-frame='1 2 3'/>"), "2: data-frame takes 4 numbers"},
        {Svg("<g id='a' data-frame='0 0 5000 1'/>"), "2: the sprite is 5000 x 1 texels"},
        {Svg(dot, "data-resolution='0'"), "1: data-resolution must be above 0"},
        {Svg(dot, "data-resolution='1e9'"), "1: the viewBox is too large"},
        {Svg(dot, "data-border='3 0 3 0'"), "1: the data-border of desk/fan is larger"},
        {Svg(dot, "data-atlas='tiny'"), "1: data-atlas is small or none, not 'tiny'"},
    };
    // Each case overwrites the same drawing. The list holds a single matcher, so a fault must also
    // give no second error.
    for (const auto& [svg, error] : cases) {
        source.Write("art/desk/fan.svg", svg);
        EXPECT_THAT(Cook().errors, ElementsAre(testing::StartsWith("art/desk/fan.svg:" + error)));
    }
}

TEST(Bitmap, TheLargestOpaqueRectangleIsFoundWhereverItLies) {
    // '#' is opaque, '+' half so and '.' clear.
    const std::pair<std::vector<std::string>, TexelRect> cases[] = {
        {{"###", "###"}, {0, 0, 3, 2}},
        {{"...", ".+."}, {}},
        {{"++++", "####", "####"}, {0, 1, 4, 2}},
        {{"#...", "#...", "#...", "###."}, {0, 0, 1, 4}},
        {{"#.....", "#.....", "######", "######"}, {0, 2, 6, 2}},
        {{".##.", "####", "####"}, {0, 1, 4, 2}},
        {{"#.###", "#.###", "#.###", "#####"}, {2, 0, 3, 4}},
    };
    // The cases set tall shapes against wide ones. In the last, 3 x 4 = 12 texels on the right
    // beat the full bottom row of 5.
    for (const auto& [rows, expected] : cases) {
        Bitmap bitmap(static_cast<int>(rows[0].size()), static_cast<int>(rows.size()));
        for (std::size_t y = 0; y < rows.size(); ++y) {
            for (std::size_t x = 0; x < rows[y].size(); ++x) {
                const char texel = rows[y][x];
                // The alpha is in the top byte, and rows follow each other without a gap.
                bitmap.Data()[y * rows[y].size() + x] = texel == '#' ? 0xff000000 : texel == '+' ? 0x80000000 : 0;
            }
        }
        EXPECT_EQ(bitmap.LargestOpaqueRect(), expected) << fmt::format("{}", fmt::join(rows, "/"));
    }
}

TEST(AtlasLayout, PaddedSpritesStayOnTheirPageAndApart) {
    constexpr int PADDING = AtlasLayout::PADDING;
    std::vector<TexelSize> sizes{{AtlasLayout::MAX_SPRITE_SIZE, AtlasLayout::MAX_SPRITE_SIZE}};
    // Sizes from 1 to 400 that look random but are the same in every run. As 37 and 91 share no
    // factor with 400, no width or height comes twice among the 200.
    for (int index = 0; index < 200; ++index) sizes.push_back({1 + index * 37 % 400, 1 + index * 91 % 400});
    const AtlasLayout layout = AtlasLayout::Pack(sizes);
    EXPECT_EQ(layout.pages.size(), 2u);

    // Tells only whether a lies to the left of b or above it, so a pair is tried both ways round.
    // The gap is twice the padding because each sprite brings its own.
    const auto clears = [](const TexelRect& a, const TexelRect& b) {
        return a.x + a.width + 2 * PADDING <= b.x || a.y + a.height + 2 * PADDING <= b.y;
    };
    for (size_t index = 0; index < sizes.size(); ++index) {
        const auto& [page, texels] = layout.places[index];
        ASSERT_GE(std::min(texels.x, texels.y), PADDING);
        ASSERT_LE(texels.x + sizes[index].width + PADDING, layout.pages[page].width);
        ASSERT_LE(texels.y + sizes[index].height + PADDING, layout.pages[page].height);
        // Looking only at the places before this one tests each pair once.
        for (const AtlasLayout::Place& other : std::span(layout.places).first(index)) {
            ASSERT_TRUE(other.page != page || clears(texels, other.texels) || clears(other.texels, texels)) << index;
        }
    }
}

}  // namespace
}  // namespace Cook
