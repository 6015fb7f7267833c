/*
 * Checks how marked-up text is parsed into characters with their own styles, and that anything
 * which is not a valid tag stays visible.
 */
#include <gtest/gtest.h>

#include "engine/text/RichText.h"

namespace Engine {
namespace {

TEST(RichText, EachKindOfTagNestsByItself) {
    const RichText text = RichText::Parse(
        "<color=#FF0000><b>a<color=\"#00ff0033\"><size=125%>ñ</color></b>c</size><s><i>d</color></i></s>e");
    ASSERT_EQ(text.Plain(), "añcde");
    const auto& shown = text.characters;

    EXPECT_EQ(shown[0].color, (Color{1, 0, 0, 1}));
    EXPECT_EQ(shown[1].color, (Color{0, 1, 0, 0.2f}));
    EXPECT_EQ(shown[2].color, shown[0].color);
    EXPECT_TRUE(shown[1].style.bold && !shown[2].style.bold);
    EXPECT_TRUE(shown[2].scale == 1.25f && shown[3].scale == 1);
    EXPECT_TRUE(shown[3].struck && shown[3].style.italic);
    EXPECT_TRUE(!shown[4].color && !shown[4].struck && !shown[4].style.italic);
}

TEST(RichText, AnIconIsOneCharacterWhetherOrNotItsNameIsQuoted) {
    const RichText text = RichText::Parse("<sprite name=coin> <sprite name=\"shop/loaf of rye\">");
    // An icon, the blank and another icon.
    EXPECT_EQ(text.characters.size(), 3u);
    EXPECT_EQ(text.iconNames, (std::vector<std::string>{"coin", "shop/loaf of rye"}));
}

TEST(RichText, WhatIsNoTagIsShownAsItStands) {
    for (const char* source :
         {"a < b > c", "<3", "<", "<>", "<blink>", "<color=#12345>", "<color=#GG0000>", "<size=-5%>", "<b"}) {
        EXPECT_EQ(RichText::Parse(source).Plain(), source);
    }
    // The second closing tag has nothing to close, yet it is a known tag and is swallowed.
    EXPECT_EQ(RichText::Parse("<<b>x</b></b>>").Plain(), "<x>");
    EXPECT_EQ(RichText::Literal("<b>x</b>").Plain(), "<b>x</b>");
}

}  // namespace
}  // namespace Engine
