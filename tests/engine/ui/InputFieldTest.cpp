/*
 * Drives a text field as a player would, with clicks, drags, typed text and key presses. Each test
 * opens its scene through Edit, which attaches the listeners and leaves the field ready for
 * typing. The two lists of texts then tell what changed the field and when editing ended, so an
 * input without effect shows as a missing entry.
 */
#include <fmt/format.h>

#include "engine/input/Input.h"
#include "engine/text/Text.h"
#include "engine/ui/widgets/InputField.h"
#include "support/GameTest.h"
#include "support/Player.h"

namespace Engine {
namespace {

namespace Player = Testing::Player;
using testing::ElementsAre;

class InputFieldTest : public Testing::GameTest {
protected:
    /// Loads a field with these further settings, and clicks it.
    InputField& Edit(std::string_view settings) {
        // Doubled braces are literal ones for the formatter. With no settings the map ends in a
        // comma, which YAML allows.
        LoadScene(fmt::format(R"(
- Canvas: {{}}
  children:
    - name: Field
      size: [300, 200]
      Image: {{}}
      InputField: {{label: Label, placeholder: Hint, {}}}
      children: [{{name: Label, anchor: fill, Text: {{}}}}, {{name: Hint, Text: {{text: Name}}}}])",
                              settings));
        InputField& field = Find<InputField>("Field");
        field.onValueChanged.AddListener([this](const std::string& text) { changes.push_back(text); });
        field.onEndEdit.AddListener([this](const std::string& text) { endings.push_back(text); });
        Player::Click(Find("Field"));
        // A press straight after this click could count as the second of a double click.
        RunSeconds(0.5f);
        return field;
    }
    static void Tap(std::initializer_list<Key> keys) {
        for (const Key key : keys) Player::Tap(key);
    }
    static Vec2 CaretPlace(int index) {
        // The caret's box is in the label's own space, while the pointer works in world space.
        return Find("Label").GetTransform().ToWorld(Find<Text>("Label").Layout().CaretAt(index).Center());
    }

    std::vector<std::string> changes, endings;
};

TEST_F(InputFieldTest, EditsByCharacterShowsTagsAsTypedAndEndsOnReturn) {
    Edit("");
    EXPECT_TRUE(Find<Text>("Hint").IsEnabled());
    Player::Type("año");
    EXPECT_FALSE(Find<Text>("Hint").IsEnabled());
    // Delete at the end and Backspace at the start do nothing and announce nothing; the Backspace
    // between them takes ñ, two bytes, as one character.
    Tap({Key::Delete, Key::Left, Key::Backspace, Key::Home, Key::Backspace});
    Player::Type("<b>");
    Tap({Key::Delete, Key::Return});
    Player::Type("late");
    EXPECT_THAT(changes, ElementsAre("año", "ao", "<b>ao", "<b>o"));
    EXPECT_THAT(endings, ElementsAre("<b>o"));
    EXPECT_EQ(Find<Text>("Label").PlainText(), "<b>o");
    EXPECT_EQ(Find("Label").ChildCount(), 0) << "the caret is gone";
}

TEST_F(InputFieldTest, TypingReplacesWhatWasSelectedByDragShiftOrDoubleClick) {
    Edit("text: toll booth");
    Player::Drag(CaretPlace(0), CaretPlace(4));
    Player::Type("my");
    Player::Send(KeyChanged{Key::LeftShift, true});
    // End selects " booth" and Left gives back the h, so the t replaces " boot" and leaves "myth".
    Tap({Key::End, Key::Left});
    Player::Send(KeyChanged{Key::LeftShift, false});
    Player::Type("t");
    Player::Click(Find("Field"));
    Player::Click(Find("Field"));
    Player::Type("x");
    EXPECT_THAT(changes, ElementsAre("my booth", "myth", "x"));
}

TEST_F(InputFieldTest, OnSeveralLinesReturnBreaksTheLineAndAPressElsewhereEnds) {
    Edit("multiLine: true");
    Player::Type("11");
    Tap({Key::Return});
    Player::Type("1");
    Tap({Key::Up});
    Player::Type("a");
    Tap({Key::End});
    Player::Type("b");
    // Down comes from column 4 to a line of one character, so the caret lands at its end.
    Tap({Key::Down});
    Player::Type("c");
    Player::Click({5, 5});
    EXPECT_THAT(endings, ElementsAre("1a1b\n1c"));
}

TEST_F(InputFieldTest, ANumberFieldTakesOneLeadingMinusAndDigitsUpToItsLimit) {
    InputField& field = Edit("accept: WholeNumber, characterLimit: 4");
    // Only -12 is taken from this. The 9 is refused in front of the minus, and the limit of 4
    // counts the minus, leaving room for the 3 alone.
    Player::Type("--1x-2");
    Tap({Key::Home});
    Player::Type("9");
    Tap({Key::End});
    Player::Type("345");
    EXPECT_EQ(field.GetText(), "-123");
}

TEST_F(InputFieldTest, ALongLineScrollsToKeepTheCaretInSight) {
    Edit("");
    Player::Type(std::string(60, 'm'));
    // 960 is the middle of the field and 150 half its width, so the caret stands at the right
    // edge.
    EXPECT_NEAR(Find("Caret").GetTransform().WorldCenter().x, 960 + 150, 0.1);
    Tap({Key::Home});
    EXPECT_NEAR(Find("Caret").GetTransform().WorldCenter().x, 960 - 150, 0.1);
}

TEST_F(InputFieldTest, KeepsKeysFromShortcutsUntilItIsHidden) {
    Edit("");
    Player::Send(KeyChanged{Key::Space, true});
    EXPECT_FALSE(Service<Input>().WentDown(Key::Space));
    Find("Field").SetActive(false);
    Player::Send(KeyChanged{Key::Escape, true});
    EXPECT_TRUE(Service<Input>().WentDown(Key::Escape));
    EXPECT_EQ(endings.size(), 1u);
}

}  // namespace
}  // namespace Engine
