/*
 * Pins down how numbers are written as text and which texts are accepted as numbers.
 */
#include <gtest/gtest.h>

#include "engine/localization/NumberText.h"

namespace Engine::NumberText {
namespace {

TEST(NumberText, Writes) {
    // General keeps 7 significant digits for a float and 15 for a double. Fixed rounds halves away
    // from zero, judging by the decimal digits: 2.675 is stored slightly lower and still gives
    // 2.68. Neither writes a minus before a zero.
    const std::pair<std::string, std::string_view> cases[] = {
        {General(1500.f), "1500"},
        {General(0.1f + 0.6f), "0.7"},
        {General(12345678.f), "1.234568E+07"},
        {General(-0.f), "0"},
        {General(0.1 + 0.2), "0.3"},
        {General(1 / 3.0), "0.333333333333333"},
        {Fixed(2.5f, 0), "3"},
        {Fixed(-1262.5f, 0), "-1263"},
        {Fixed(2.675, 2), "2.68"},
        {Fixed(99.96f, 1), "100.0"},
        {Fixed(-0.4, 0), "0"},
        {Fixed(7.0, 2), "7.00"},
        {Shortest(0.1f), "0.1"},
        {Shortest(-12.f), "-12"},
        {Shortest(0.1 + 0.2), "0.30000000000000004"},
        {Compose("{{{0}}} {1:00}:{2:D3}", {1, 5, -7}), "{1} 05:-007"},
    };
    for (const auto& [written, expected] : cases) EXPECT_EQ(written, expected);
    // In turn: an index past the single argument, a brace left open, an unknown format and a
    // missing index.
    for (const char* pattern : {"{1}", "{0", "{0:x}", "{}"}) EXPECT_THROW(Compose(pattern, {1}), std::invalid_argument);
}

TEST(NumberText, ParsesStrictly) {
    EXPECT_EQ(ParseInt(" +12 "), 12);
    EXPECT_EQ(ParseInt64("-2147483649"), -2147483649LL);
    EXPECT_EQ(ParseFloat("-.5e1"), -5.f);
    // 2147483648 is one more than a 32-bit int can hold.
    for (const char* text : {"", "-", "+-1", "1.0", "12a", "2147483648"}) EXPECT_FALSE(ParseInt(text)) << text;
    for (const char* text : {"", ".", "1,5", "inf", "-nan", "0x10", "1e99"}) EXPECT_FALSE(ParseFloat(text)) << text;
}

}  // namespace
}  // namespace Engine::NumberText
