/*
 * Checks how a term key becomes text, how the content check reports an unknown term, and how
 * components in a scene follow a change of language. The first test reads helpers straight from
 * YAML without a scene, the last changes the language while one component is switched off.
 */
#include "engine/localization/Language.h"
#include "engine/localization/Localization.h"
#include "engine/reflect/Type.h"
#include "engine/render/Image.h"
#include "engine/render/Sprite.h"
#include "engine/text/Text.h"
#include "orvex/localization/LocTextHelper.h"
#include "support/GameTest.h"

namespace Orvex {
namespace {

using LocalizationHelpersTest = Testing::GameTest;

TEST_F(LocalizationHelpersTest, ResolvesTermsAndParameters) {
    AddFile("terms/test.yaml", R"(Pair: {en: "{A} {a} {A}", es: x}
Nested: {en: "<{B}>", es: x})");
    // Parameters apply in order, and a later one also works on text that an earlier one put in:
    // {A} becomes "<{B}>", then {B} becomes "No", giving "<No>". One parameter does not go over
    // its own result again, so Pair inside Pair ends. Names are case-sensitive, an empty name is
    // passed over, and a name without a value leaves its placeholder.
    const std::pair<const char*, const char*> cases[] = {
        {"Kit/Yes", "Yes"},
        {"Unknown", "Unknown"},
        {"{locKey: Unknown, returnKeyWhenNotFound: false}", ""},
        {"{locKey: Kit/Yes, needLocalize: false}", "Kit/Yes"},
        {"{locKey: Pair, parameters: [['{A}', Kit/Yes]]}", "{A} {a} {A}"},
        {"{locKey: Pair, haveParameter: true, parameters: [['{A}', Nested], ['{B}', Kit/No]]}", "<No> {a} <No>"},
        {"{locKey: Pair, haveParameter: true, parameters: [['{A}', Pair]]}", "{A} {a} {A} {a} {A} {a} {A}"},
        {"{locKey: Nested, haveParameter: true, parameters: [['', Kit/No], {parameterName: '{B}'}]}", "<{B}>"},
    };
    for (const auto& [yaml, text] : cases) {
        // A new helper for each case, so that no field carries over from the one before.
        LocTextHelper helper;
        Engine::Reader().Read(helper, Engine::ParseYaml(yaml, "case"));
        EXPECT_EQ(helper.Text(), text) << yaml;
    }
}

TEST_F(LocalizationHelpersTest, TheCheckFindsAnUnknownTerm) {
    AddFile("scenes/sign.yaml", "- {name: Sign, Text: {}, LocalizationHelper: {locTextHelper: Kit/Maybe}}");
    EXPECT_THAT(CheckContent(), testing::Contains(testing::HasSubstr("unknown term 'Kit/Maybe'")));
}

TEST_F(LocalizationHelpersTest, ComponentsFollowTheLanguage) {
    LoadScene(R"(
- {name: Sign, Text: {}, LocalizationHelper: {locTextHelper: Kit/Yes}}
- {name: Untranslated, Text: {text: As authored}, LocalizationHelper: {locTextHelper: Unknown}}
- name: Flag
  Image: {}
  LocalizationSpriteHelper: {locSpriteHelper: {defaultSprite: ui/kit/up, spriteDataList: [[Spanish, ui/kit/down]]}})");
    EXPECT_EQ(Find<Engine::Image>("Flag").GetSprite()->Name(), "ui/kit/up");
    // Sign is off when the language changes and has to catch up when it comes back on, whereas
    // Flag is told while active.
    Find("Sign").SetActive(false);
    Engine::Service<Engine::Localization>().SetLanguage(Asset<Engine::Language>("Spanish"));
    Find("Sign").SetActive(true);
    EXPECT_EQ(Find<Engine::Text>("Sign").GetText(), "Sí");
    EXPECT_EQ(Find<Engine::Text>("Untranslated").GetText(), "As authored");
    EXPECT_EQ(Find<Engine::Image>("Flag").GetSprite()->Name(), "ui/kit/down");
}

}  // namespace
}  // namespace Orvex
