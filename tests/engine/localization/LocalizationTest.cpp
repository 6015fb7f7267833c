/*
 * Checks that texts bound to a term follow the chosen language, and that CheckContent reports
 * mistakes in content files with file and line. Both tests add small YAML files of their own, and
 * the first also loads a scene that shows one term in three ways: visible, inactive, and later
 * overwritten by code.
 */
#include "engine/localization/Culture.h"
#include "engine/localization/Localization.h"
#include "engine/text/Text.h"
#include "support/GameTest.h"

namespace Engine {
namespace {

using LocalizationTest = Testing::GameTest;

TEST_F(LocalizationTest, ATermFollowsTheLanguageUntilCodeSetsAnotherText) {
    AddFile("terms/test.yaml", "Test/Stop: {en: Stop, es: Alto}");
    LoadScene(R"(
- {name: Sign, Text: {term: Test/Stop}}
- {name: Hidden, active: false, Text: {term: Test/Stop}}
- {name: Overwritten, Text: {term: Test/Stop}}
)");
    Localization& localization = Service<Localization>();
    int changes = 0;
    localization.onLanguageChanged.Add([&changes] { ++changes; });
    EXPECT_EQ(Find<Text>("Sign").PlainText(), "Stop");
    // The new text equals the one already shown, yet setting it must still cut the tie to the
    // term.
    Find<Text>("Overwritten").SetText("Stop");

    localization.SetLanguage(*localization.FindLanguage("Spanish"));
    // Choosing the current language again must not raise the event, so the count stays at 1.
    localization.SetLanguage(*localization.FindLanguage("Spanish"));
    // It was inactive during the change and must still show the new language once it appears.
    Find("Hidden").SetActive(true);

    EXPECT_EQ(changes, 1);
    EXPECT_EQ(localization.CurrentCulture().monthNames[0], "enero");
    EXPECT_EQ(Find<Text>("Sign").PlainText(), "Alto");
    EXPECT_EQ(Find<Text>("Hidden").PlainText(), "Alto");
    EXPECT_EQ(Find<Text>("Overwritten").PlainText(), "Stop");
    EXPECT_EQ(localization.Translate("Test/Nothing"), "");
}

TEST_F(LocalizationTest, TheCheckFindsEveryMistakeAtItsLine) {
    AddFile("terms/a.yaml", R"(Test/Fine: {en: a, es: b}
Test/Half: {en: a}
Test/Stray: {en: a, es: b, xx: c}
Test/Icon: {en: <sprite name=nothing>, es: b})");
    AddFile("terms/b.yaml", "Test/Fine: {en: a, es: b}");
    AddFile("scenes/a.yaml", "- {name: Sign, Text: {term: Test/Typo}}");
    AddFile("assets/a.yaml", "Font: {Lost: {regular: lost.ttf}}");

    // The order is free, but each mistake must be told exactly once. A term defined twice is
    // reported at the later place, with a pointer to the earlier one.
    EXPECT_THAT(CheckContent(),
                testing::UnorderedElementsAre(
                    "terms/a.yaml:2: 'Test/Half' is missing in Spanish", "terms/a.yaml:3: unknown language code 'xx'",
                    "terms/a.yaml:4: unknown icon 'nothing'",
                    "terms/b.yaml:1: 'Test/Fine' is already defined at terms/a.yaml:1",
                    "scenes/a.yaml:1: unknown term 'Test/Typo'", "assets/a.yaml:1: unknown font file 'lost.ttf'"));
}

}  // namespace
}  // namespace Engine
