/*
 * Checks text helpers on plain strings and on a label laid out by the engine. The string tests
 * need no scene, while the layout and fade tests load one through Label, because line breaks and
 * overflow depend on its size and font. Some inputs hold the letter ñ, two bytes in UTF-8, which
 * must count as one character.
 */
#include "engine/render/Sprite.h"
#include "engine/text/Text.h"
#include "orvex/utility/ExtensionMethods.h"
#include "orvex/utility/TextUtils.h"
#include "orvex/utility/Utils.h"
#include "support/GameTest.h"

namespace Orvex::TextUtils {
namespace {

using testing::ElementsAre;
using Texts = std::vector<std::string>;

class TextUtilsTest : public Testing::GameTest {
protected:
    /// Has room for two lines of five characters.
    Engine::Text& Label() {
        LoadScene("- {name: Label, size: [160, 130], Text: {font: Typewriter, size: 50, color: '#102030'}}");
        return Find<Engine::Text>("Label");
    }
};

TEST_F(TextUtilsTest, ParagraphsEndAtEmptyLinesAndLoseLinesOfOneCharacter) {
    // An empty line becomes a paragraph of its own, and so does the empty rest after a final line
    // break, which is why the second text ends in an extra one.
    const std::pair<const char*, Texts> cases[] = {
        {"Hello\r\nworld\r\n\r\nx\nBye", {"Hello\nworld\n", "\n", "Bye\n"}},
        {"ab\nñ\ncd\n", {"ab\ncd\n", "\n"}},
        {"", {"\n"}},
    };
    for (const auto& [text, paragraphs] : cases) EXPECT_EQ(GetParagraphs(text), paragraphs) << text;
    EXPECT_TRUE(HasOneCharacterLine("ab\r\nñ\r\n"));
    EXPECT_FALSE(HasOneCharacterLine("ab\r\n\r\ncd"));
    EXPECT_EQ(GetLineCount("a\n \t\n\nb\n"), 2);
}

TEST_F(TextUtilsTest, SplitPutsTheLongerChunksFirst) {
    // Four items in three chunks leave one over, and it goes to the front: sizes 2, 1 and 1.
    EXPECT_THAT(Split({"a", "b", "c", "d"}, 3), ElementsAre(Texts{"a", "b"}, Texts{"c"}, Texts{"d"}));
    EXPECT_THAT(Split({"a"}, 2), ElementsAre(Texts{"a"}, Texts{}));
    EXPECT_THAT(Split({"a"}, 0), ElementsAre());
}

TEST_F(TextUtilsTest, IconsAndQuotedSpritesEachHaveTheirOwnRemover) {
    const std::string icon = GetIconSpriteText(Asset<Engine::Sprite>("swatch/shapes/disc"), 1.1f);
    EXPECT_EQ(icon, "<size=110%><sprite name=swatch/shapes/disc></size>");
    EXPECT_EQ(Utils::RemoveIconStringTag("a" + icon + "b"), "ab");
    EXPECT_EQ(RemoveSpriteTags("<sprite name=\"x\"> a" + icon + "<sprite name=\"y\">"), "a" + icon);
}

TEST_F(TextUtilsTest, LinesAndOverflowAreCutFromTheSourceWithItsTags) {
    Engine::Text& label = Label();
    label.SetText("<b>año</b> toll eels");
    EXPECT_THAT(GetLines(label), ElementsAre("<b>año</b> ", "toll ", "eels"));
    // Only two of the three lines fit, so the fitting text and the overflow together give back the
    // source, tags included.
    EXPECT_EQ(ExtensionMethods::GetFitText(label), "<b>año</b> toll ");
    EXPECT_EQ(ExtensionMethods::GetTextOverflow(label), "eels");

    label.SetText("fin\n");
    EXPECT_THAT(GetLines(label), ElementsAre("fin\n"));
    EXPECT_EQ(ExtensionMethods::GetFitText(label), "fin\n");
    EXPECT_EQ(ExtensionMethods::GetTextOverflow(label), "");
}

TEST_F(TextUtilsTest, NewTextFadesInAfterTheOld) {
    Engine::Text& label = Label();
    TweenTextFade(label, 1, "old ", "new").SetEase(Engine::Ease::Linear);
    RunSeconds(0.2f);
    // After 0.2 of 1 second the alpha is 0.2 * 255 = 51, hex 33, behind the label's own colour.
    EXPECT_EQ(label.GetText(), "old <color=#10203033>new</color>");
    RunSeconds(1);
    EXPECT_EQ(label.GetText(), "old <color=#102030FF>new</color>");
}

}  // namespace
}  // namespace Orvex::TextUtils
