#include <sstream>

#include "engine/text/Text.h"
#include "orvex/utility/calculator/CalculatorUI.h"
#include "support/GameTest.h"

namespace Orvex {
namespace {

using CalculatorTest = Testing::GameTest;

TEST_F(CalculatorTest, ShowsWhatItsKeysWorkOut) {
    LoadScene("- {name: Pocket, Text: {}, CalculatorUI: {numberDisplay: .}}");
    const std::pair<const char*, const char*> cases[] = {
        {"1 2 + 3 = = =", "21"},
        {"5 + =", "10"},
        {"2 + 3 = × =", "15"},
        {"2 + 3 × 4 -", "20"},
        {"2 + - 3 =", "-1"},
        {"2 + 3 = 7 + 1 =", "8"},
        {"8 ÷ 0 =", "0"},
        {"5 + 0 = =", "10"},
        {"2 + C 3 =", "5"},
        {"00 0 7", "7"},
        {"1 00 00 00 00 00 5", "1000000000"},
        {"1 ÷ 3 =", "0.33333333"},
        {"1 ÷ 3 = × 3 0 0 0 =", "999.999999"},
    };
    for (const auto& [keys, shown] : cases) {
        std::istringstream presses(std::string("CE ") + keys);
        for (std::string key; presses >> key;) Find<CalculatorUI>("Pocket").OnButtonClick(key);
        EXPECT_EQ(Find<Engine::Text>("Pocket").GetText(), shown) << keys;
    }
}

}  // namespace
}  // namespace Orvex
