/*
 * Checks that text is handled by character rather than by byte, on valid text and on damaged
 * sequences.
 */
#include <gtest/gtest.h>

#include "engine/text/Utf8.h"

namespace Engine {
namespace {

TEST(Utf8, CountsAndSlicesByCharacter) {
    const std::string text = "añ€😀z";
    EXPECT_EQ(Utf8::Length(text), 5);
    EXPECT_EQ(Utf8::Slice(text, 1, 3), "ñ€😀");
    // A count past the end is cut to what is left, and a start past the end gives an empty string.
    EXPECT_EQ(Utf8::Slice(text, 4, 9), "z");
    EXPECT_EQ(Utf8::Slice(text, 9), "");

    std::string copy;
    for (const char32_t character : Utf8::Characters(text)) Utf8::Append(copy, character);
    EXPECT_EQ(copy, text);
}

TEST(Utf8, EachByteOfADamagedSequenceIsOneReplacement) {
    for (const std::string_view damaged :
         {"\x80", "\xE2\x82", "\xC0\xAF", "\xED\xA0\x80", "\xF7\xBF\xBF\xBF", "\xFF"}) {
        EXPECT_EQ(Utf8::Length(damaged), std::ssize(damaged));
        for (const char32_t character : Utf8::Characters(damaged)) EXPECT_EQ(character, Utf8::REPLACEMENT);
    }
}

TEST(Utf8, TrimsAndChangesCase) {
    EXPECT_EQ(Utf8::Trim("\u00A0 a à\n"), "a à");
    EXPECT_EQ(Utf8::Trim(" \t"), "");
    // ÷ and × sit among the accented letters at the same distance as a case pair, yet have to stay
    // as they are.
    EXPECT_EQ(Utf8::ToUpper("año 6÷2\n"), "AÑO 6÷2\n");
    EXPECT_EQ(Utf8::ToLower("ÉL 3×2"), "él 3×2");
}

}  // namespace
}  // namespace Engine
