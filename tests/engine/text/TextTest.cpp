/*
 * Checks the layout of text and the quads made from it: line breaks, fitting, carets,
 * right-to-left order, overflow into another text, and the typewriter. Label builds a text in a
 * scene of its own, with a font whose characters all have the same width, so that expected places
 * can be worked out by hand. Tests then change the text or its box and ask for the layout again,
 * which follows the change without a frame being run. QuadRecorder stands in for the renderer and
 * collects what a label emits.
 */
#include <fmt/format.h>

#include "engine/render/Bounds.h"
#include "engine/render/QuadSink.h"
#include "engine/text/Font.h"
#include "engine/text/Text.h"
#include "engine/text/Typewriter.h"
#include "engine/text/Utf8.h"
#include "support/Allocations.h"
#include "support/GameTest.h"

namespace Engine {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

// A larger pixelsPerUnit acts as a zoom, without a camera or a screen.
struct QuadRecorder final : QuadSink {
    void Add(const Quad& quad) override { quads.push_back(quad); }
    float PixelsPerUnit() const override { return pixelsPerUnit; }

    std::vector<Quad> quads;
    float pixelsPerUnit = 1;
};

/// In the fixed-pitch font at size 50, a character is 30 wide and a line 60 high.
class TextTest : public Testing::GameTest {
protected:
    static constexpr float TOLERANCE = 0.5f;

    /// A label whose top left corner is its origin.
    Text& Label(Vec2 box, std::string_view fields = "") {
        // A fresh name for each label and its scene, so that Find gets the right one if a test
        // makes several.
        const std::string name = fmt::format("label{}", ++labels);
        LoadScene(fmt::format("- {{name: {}, size: [{}, {}], pivot: [0, 1], Text: {{font: Typewriter, size: 50, {}}}}}",
                              name, box.x, box.y, fields),
                  name);
        return Find<Text>(name);
    }

    static std::vector<std::string> SourceLines(Text& label) {
        std::vector<std::string> pieces;
        for (const TextLine& line : label.Layout().Lines()) {
            pieces.emplace_back(Utf8::Slice(label.GetText(), line.sourceFirst, line.sourceCount));
        }
        return pieces;
    }

    static std::vector<Quad> QuadsOf(Text& label, float pixelsPerUnit = 1) {
        QuadRecorder recorder;
        recorder.pixelsPerUnit = pixelsPerUnit;
        label.Emit(recorder);
        return recorder.quads;
    }

private:
    int labels = 0;
};

TEST_F(TextTest, TheLineTableCutsTheSourceWhereTheLinesBreak) {
    // Joined together, the pieces of each row give the source again, tags and line breaks
    // included. Blanks at a line's end do not count towards its width, so "12345678    " fits. A
    // word too long for a line is split, a hyphen allows a break after it, and a no-break space
    // does not. A final line break opens one more, empty line.
    const std::pair<std::string, std::vector<std::string>> cases[] = {
        {"", {""}},
        {"one two three", {"one two ", "three"}},
        {"12345678    next", {"12345678    ", "next"}},
        {"abcdefghijk", {"abcdefgh", "ijk"}},
        {"the toll-booth", {"the ", "toll-", "booth"}},
        {"pay Rb\u00A0120", {"pay ", "Rb\u00A0120"}},
        {"a\n\nb\n", {"a\n", "\n", "b\n", ""}},
        {"<b>añó</b> <color=#FF0000>más allá</color>", {"<b>añó</b> <color=#FF0000>más ", "allá</color>"}},
        {"<size=200%>one two</size>", {"<size=200%>one ", "two</size>"}},
    };
    // Room for eight characters, or four at 200%.
    Text& label = Label({8 * 30, 0});
    for (const auto& [source, lines] : cases) {
        label.SetText(source);
        EXPECT_EQ(SourceLines(label), lines);
    }
}

TEST_F(TextTest, PrefersTheRoomThatItsLinesTake) {
    Text& label = Label({}, "text: one two three, letterSpacing: 0.1, lineSpacing: 1.5");
    // Spacing of 0.1 at size 50 is 5, and it goes between characters: 13 of them have 12 gaps, so
    // 390 + 60 = 450.
    EXPECT_NEAR(label.PreferredWidth(), 13 * 30 + 12 * 5, TOLERANCE);
    EXPECT_NEAR(label.PreferredHeight(label.PreferredWidth()), 90, TOLERANCE);
    // One unit too narrow, the text wraps into two lines of 60 x 1.5 = 90 each.
    EXPECT_NEAR(label.PreferredHeight(label.PreferredWidth() - 1), 180, TOLERANCE);

    int changes = 0;
    // The event is shared by all graphics and the listener holds a local variable by reference, so
    // it is removed at the end of the test.
    Graphic::OnPreferredSizeChanged().Add({&label, [&changes](Graphic&) { ++changes; }});
    label.SetText("one two three");
    EXPECT_EQ(changes, 0);
    label.SetText("<size=200%><sprite name=film/cards/banner></size>");
    EXPECT_EQ(changes, 1);
    EXPECT_NEAR(label.PreferredWidth(), 200 + 12, TOLERANCE) << "twice as wide as high, with its margins";
    EXPECT_NEAR(label.PreferredHeight(0), 180, TOLERANCE);
    Graphic::OnPreferredSizeChanged().RemoveAllOf(&label);
}

TEST_F(TextTest, KernsAndTakesMissingCharactersFromAFallback) {
    Text& label = Label({});
    label.SetFont(&Asset<Font>("Speech"));
    const auto widthOf = [&label](std::string_view text) {
        label.SetText(text);
        return label.PreferredWidth();
    };
    EXPECT_LT(widthOf("AV"), widthOf("A") + widthOf("V") - 1);

    label.SetText("a★");
    EXPECT_NE(label.Layout().GlyphsOf(1)[0].face, label.Layout().GlyphsOf(0)[0].face);
    // Glyph 0 is what a font shows for a character that it lacks, so the star must really have
    // been found in the other face.
    EXPECT_NE(label.Layout().GlyphsOf(1)[0].id, 0u);
}

TEST_F(TextTest, AlignsEachLineWithoutItsTrailingBlanks) {
    Text& label = Label({300, 200}, R"(text: "ab  \nabcd", align: Right, verticalAlign: Middle)");
    const Rect first = label.Layout().Lines()[0].bounds;
    // Without its blanks "ab" is 60 wide and begins at 300 - 60 = 240. Two lines take 120 of the
    // 200, which leaves 40 above them.
    EXPECT_NEAR(first.min.x, 240, TOLERANCE);
    EXPECT_NEAR(first.max.y, -40, TOLERANCE);

    label.GetTransform().SetSize({400, 200});
    EXPECT_NEAR(label.Layout().Lines()[1].bounds.min.x, 280, TOLERANCE);
}

TEST_F(TextTest, ShrinksToFitRatherThanSplitAWord) {
    Text& label = Label({150, 200}, "text: abc, minSize: 20");
    EXPECT_EQ(label.Layout().Size(), 50);

    label.SetText("abcdefghij");
    // Ten characters take 300 at size 50, so half the size fits them into 150.
    EXPECT_NEAR(label.Layout().Size(), 25, TOLERANCE);
    EXPECT_EQ(label.LineCount(), 1);
    EXPECT_FALSE(label.Layout().IsOverflowing());

    label.SetText(std::string(200, 'x'));
    // At size 20 a character is 12 wide, so 200 of them need 17 lines of 24, or 408, and the
    // smallest size still overflows.
    EXPECT_EQ(label.Layout().Size(), 20);
    EXPECT_TRUE(label.Layout().IsOverflowing());
}

TEST_F(TextTest, RightToLeftTextWrapsInReadingOrderAndKeepsItsDigits) {
    const TextLayout& layout = Label({250, 0}, "text: אב 12 גדהוזח").Layout();
    ASSERT_EQ(layout.Lines().size(), 2u);
    const auto places = layout.Places();
    // The characters count in reading order: 0 and 1 are letters, 3 and 4 the digits. Letters run
    // leftwards, but the digits among them run rightwards.
    EXPECT_GT(places[0].left, places[1].left);
    EXPECT_GT(places[1].left, places[4].left);
    EXPECT_LT(places[3].left, places[4].left);
    EXPECT_LT(places[6].baseline, places[0].baseline);
    EXPECT_NEAR(layout.CaretAt(0).min.x, layout.Lines()[0].bounds.max.x, TOLERANCE);
}

TEST_F(TextTest, CaretsAndPointsLeadToEachOther) {
    const TextLayout& layout = Label({150, 0}, R"(text: "<b>ñ two\n\nx\n", literal: true)").Layout();
    // Taken literally, the three characters of the tag count as well, and so do the line breaks.
    ASSERT_EQ(layout.CharacterCount(), 12);
    for (int index = 0; index <= 12; ++index) EXPECT_EQ(layout.IndexAt(layout.CaretAt(index).Center()), index);
    // Five characters fit in a line, so "two" begins the second one, and caret 6 stands after its
    // first letter.
    EXPECT_NEAR(layout.CaretAt(6).min.x, 30, TOLERANCE);
    // A point far to the right of the first line leads to the place before its trailing blank, as
    // caret 5 already stands on the next line. One below everything leads to the empty last line.
    EXPECT_EQ(layout.IndexAt({999, 999}), 4);
    EXPECT_EQ(layout.IndexAt({-999, -999}), 12);
}

TEST_F(TextTest, WhatDoesNotFitFlowsOnWithItsOpenTags) {
    LoadScene(R"(
- {name: Left, size: [100, 125], Text: {font: Typewriter, size: 50, overflowText: Right}}
- {name: Right, size: [400, 125], Text: {font: Typewriter, size: 50}}
)");
    Text& left = Find<Text>("Left");
    Text& right = Find<Text>("Right");
    // Left holds three characters a line and two lines, so the text breaks off after character 8.
    // The colour tag was opened before that, and Right has to carry on in red.
    left.SetText("one <color=#FF0000>two six ten</color>");

    EXPECT_THAT(SourceLines(right), ElementsAre("six ten</color>"));
    EXPECT_EQ(QuadsOf(right).front().color, (Color{1, 0, 0, 1}));
    EXPECT_EQ(left.PlainText(), "one two ");
    EXPECT_EQ(left.Layout().FirstOverflowIndex(), 8);

    left.GetTransform().SetSize({400, 125});
    // At 400 wide, 13 characters fit in a line and two lines hold everything, so Right is left
    // empty.
    EXPECT_EQ(right.LineCount(), 0);
    EXPECT_FALSE(left.Layout().IsOverflowing());
}

TEST_F(TextTest, ATextMayNotOverflowIntoItself) {
    AddFile("scenes/loop.yaml", "- {name: A, Text: {overflowText: B}}\n- {name: B, Text: {overflowText: A}}");
    EXPECT_THAT(CheckContent(), testing::Contains(HasSubstr("overflows into itself")));
    Restart();
    AllScenes().Load("loop");
    RunFrames();
    // Logged once for the loop, not once for each of its two texts.
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("overflows into itself")));
    EXPECT_EQ(Find<Text>("A").LineCount(), 0);
}

TEST_F(TextTest, TagsIconsAndShadowsKeepTheirOwnColours) {
    AddAssets("IconSheet: {TestIcons: {icons: {flag: film/cards/red}}}");
    Text& label = Label({}, R"(color: "#0000ff80", shadow: {color: "#00ff00"})");
    label.SetText("a<color=#FF000033>b<sprite name=flag></color>");

    std::vector<Color> colors;
    for (const Quad& quad : QuadsOf(label)) colors.push_back(quad.color);
    // The shadows of both letters come first, then the letters and the icon, which casts none. The
    // icon stays white and takes just the tag's alpha.
    EXPECT_THAT(colors, ElementsAre(Color{0, 1, 0, 1}, Color{0, 1, 0, 0.2f}, Color{0, 0, 1, 1}, Color{1, 0, 0, 0.2f},
                                    Color{1, 1, 1, 0.2f}));
    // The label's own alpha goes into the tint, which is why the quads of "a" above are opaque
    // although the label is half transparent.
    EXPECT_EQ(label.VertexTint(), WHITE.WithAlpha(label.Alpha()));

    label.SetShadowEnabled(false);
    EXPECT_EQ(QuadsOf(label).size(), 3u);
}

TEST_F(TextTest, IsShapedAndArrangedAgainOnlyWhenSomethingChanged) {
    Text& label = Label({200, 0}, "text: Same eels as yesterday");
    // Allocations show whether work was done: none means that the earlier layout was used again.
    const auto layOut = [&label] { return Testing::CountAllocations([&label] { label.Layout(); }); };
    layOut();
    // Setting values that are already in place must not count as a change.
    label.SetText("Same eels as yesterday");
    label.SetFontSize(50);
    label.SetWrap(true);
    EXPECT_EQ(layOut(), 0);

    label.SetText("Other eels today");
    EXPECT_GT(layOut(), 0);
    EXPECT_EQ(layOut(), 0);
    label.GetTransform().SetSize({90, 0});
    EXPECT_GT(layOut(), 0);
    EXPECT_EQ(layOut(), 0);
}

TEST_F(TextTest, GlyphsHaveMoreTexelsThanPixelsAtEveryZoom) {
    Text& label = Label({}, "text: H");
    for (const float zoom : {0.3f, 1.0f, 2.0f, 4.0f}) {
        const Quad glyph = QuadsOf(label, zoom).at(0);
        // At least 1 means that glyphs are not magnified, and at most about 2 that no more than
        // half their detail goes to waste.
        const float texelsPerPixel = BoundsOf(glyph.texels).Size().y / (BoundsOf(glyph.corners).Size().y * zoom);
        EXPECT_GE(texelsPerPixel, 1) << zoom;
        EXPECT_LE(texelsPerPixel, 2.01f) << zoom;
    }
}

TEST_F(TextTest, TheTypewriterRevealsCharactersInPlace) {
    Text& label = Label({150, 0}, "align: Center");
    Typewriter& typewriter = label.GetObject().AddComponent<Typewriter>();
    int ends = 0;
    typewriter.onEnd.AddListener([&ends] { ++ends; });
    typewriter.SetCharactersPerSecond(10);

    typewriter.Play("<b>añ</b>o nuevo");
    EXPECT_EQ(label.PlainText(), "");
    // A quarter of a second at 10 a second makes 2.5 characters, of which two show.
    RunSeconds(0.25f);
    EXPECT_EQ(label.PlainText(), "añ");
    const std::vector<Quad> begun = QuadsOf(label);
    ASSERT_EQ(begun.size(), 2u);

    typewriter.Pause();
    RunSeconds(2);
    EXPECT_EQ(label.PlainText(), "añ");
    EXPECT_TRUE(typewriter.IsPlaying());

    typewriter.Resume();
    typewriter.SetCharactersPerSecond(100);
    RunSeconds(0.1f);
    EXPECT_FALSE(typewriter.IsPlaying());
    // The whole text is laid out from the start, so a centred letter must not move as the others
    // appear.
    EXPECT_EQ(QuadsOf(label).at(1).corners, begun[1].corners);
    EXPECT_EQ(ends, 1);

    typewriter.Play("a longer line than before");
    typewriter.Stop();
    // The first Stop shows the rest and ends the run; the second must not report another end.
    typewriter.Stop();
    EXPECT_EQ(label.PlainText(), "a longer line than before");
    EXPECT_EQ(ends, 2);
}

}  // namespace
}  // namespace Engine
