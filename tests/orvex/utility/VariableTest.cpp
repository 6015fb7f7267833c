/*
 * Checks variables, the controllers that hold their values at run time, and what reads them:
 * conditions, responders, sprites and expressions. The fixture declares a small set of assets, and
 * Serve loads a scene whose controller serves those in Store; without it, reads give the asset's
 * own value. A write travels from the variable through the controllers to the announcements, which
 * in turn wake the responders. Subscriptions made after Serve miss the announcements of its start,
 * so the order of the two matters. Other tests cover saved values, content errors and allocations.
 */
#include <fmt/format.h>

#include <climits>
#include <set>

#include "engine/reflect/Type.h"
#include "engine/render/Image.h"
#include "engine/render/Sprite.h"
#include "orvex/channel/FloatEventChannelSO.h"
#include "orvex/utility/condition/VariableChecker.h"
#include "orvex/utility/variable/BoolVariableSO.h"
#include "orvex/utility/variable/FloatVariableSO.h"
#include "orvex/utility/variable/IntVariableSO.h"
#include "orvex/utility/variable/StringVariableSO.h"
#include "orvex/utility/variable/VariableDatabaseSO.h"
#include "orvex/utility/variable/VariableRuntimeController.h"
#include "support/Allocations.h"
#include "support/TraceTest.h"

namespace Orvex {
namespace {

using Engine::Reader;
using testing::ElementsAre;
using testing::HasSubstr;

class VariableTest : public Testing::TraceTest {
protected:
    VariableTest() {
        // With the defaults, Price is 2.5 * 2 + 0 = 5 and DoublePrice is 10. An input takes its
        // first value whose conditions hold, so rate becomes 10 once Eels exceeds 5, and unset
        // counts as zero while Met is true. Die and DoublePrice are not in Store.
        AddAssets(R"(
BoolVariableSO: {Met: true}
IntVariableSO: {Eels: 1}
FloatVariableSO:
  Purse: {variableName: the money in the purse, defaultValue: 2.5}
StringVariableSO: {Cat: Tuppence}
RandomIntVariableSO:
  Die: {minValue: 1, maxValue: 4}
MathExpressionVariableSO:
  Price:
    expression: " purse * rate + unset "
    variableReferenceList:
      - {variableName: purse, values: [Purse]}
      - {variableName: rate, values: [{conditions: [Eels > 5], value: 10}, 2]}
      - {variableName: unset, values: [{conditions: [not Met], value: 1000}]}
  DoublePrice: {expression: 2 * price, variableReferenceList: [{variableName: price, values: [Price]}]}
VariableDatabaseSO: {Store: [Met, Eels, Purse, Cat, Price]}
FloatEventChannelSO: {Tick}
)");
    }

    VariableRuntimeController& Serve(const std::string& name = "Variables") {
        // The doubled braces are literal ones for fmt. The scene carries the same name as the
        // controller's object, so Unload can take that name.
        LoadScene(fmt::format("- {{name: {}, VariableRuntimeController: {{variableDatabaseSO: Store}}}}", name), name);
        return Find<VariableRuntimeController>(name);
    }

    void Unload(const std::string& name) {
        Engine::AllScenes().Unload(name);
        RunFrames();
    }

    static void NoteAnnouncedVariables() {
        IVariableController::OnValueAppliedInRuntime().Add([](VariableSO& variable) { Note(variable.Name()); });
    }

    template <class T>
    static T Parse(const std::string& yaml, Reader::Mode mode = Reader::Mode::Content) {
        T value;
        Reader(nullptr, mode).Read(value, Engine::ParseYaml(yaml, "test"));
        return value;
    }

    static IntVariableSO& Eels() { return Asset<IntVariableSO>("Eels"); }
    static FloatVariableSO& Purse() { return Asset<FloatVariableSO>("Purse"); }
};

TEST_F(VariableTest, EveryWriteIsAnnouncedThreeTimesInOrderEvenIfNothingChanged) {
    Serve().onValueChanged.Add([](VariableSO&, const BoxedValue& value) { Note(value.ToText()); });
    NoteAnnouncedVariables();
    VariableRuntimeController::OnValueAppliedInRuntime().Add(Noting("any"));

    Eels().IncreaseValue(2);
    Eels().SetValue(3);
    // The handlers were added in the opposite order, so the notes show that the order belongs to
    // the events: the shared one of VariableRuntimeController, then that of IVariableController,
    // then the controller's own. The second write stores the 3 that is already there and is
    // announced all the same.
    EXPECT_EQ(TakeNotes(), "any Eels 3 any Eels 3");
}

TEST_F(VariableTest, WithoutAnEnabledControllerOnlyAnUntypedWriteTakesEffect) {
    NoteAnnouncedVariables();
    Eels().SetValue(3);
    EXPECT_EQ(Eels().GetIntValue(), 1);
    // The untyped write takes text and turns it into the variable's own type.
    Eels().SetRuntimeValue("4");
    EXPECT_EQ(Eels().GetIntValue(), 4);
    EXPECT_EQ(TakeNotes(), "Eels");

    Serve().SetEnabled(false);
    EXPECT_EQ(TakeNotes(), "Met Eels Purse Cat Price") << "announced at the start";
    Eels().SetValue(5);
    // The 4 from before is gone as well, and what remains is the default.
    EXPECT_EQ(Eels().GetIntValue(), 1);
}

TEST_F(VariableTest, WritesReachEveryControllerAndReadsComeFromTheNewestThatLives) {
    Serve("Older");
    Eels().SetValue(10);
    Serve("Newer");
    Eels().IncreaseValue();
    // Newer began at the default 1 and is now at 2, while Older went from 10 to 11. The increase
    // is thus worked out for each controller from its own value, not copied from the newest.
    EXPECT_EQ(Eels().GetIntValue(), 2);

    Unload("Newer");
    EXPECT_EQ(Eels().GetIntValue(), 11);
    Eels().SetRuntimeValue(12);
    Unload("Older");
    // The 12 lived in the controller and goes with it, so the asset is back at its default.
    EXPECT_EQ(Eels().GetIntValue(), 1);
}

TEST_F(VariableTest, ArithmeticWrapsAndKeepsEveryDigitAndAResetRestoresTheDefaults) {
    Serve();
    Eels().SetValue(INT_MAX);
    Eels().IncreaseValue();
    EXPECT_EQ(Eels().GetIntValue(), INT_MIN);
    // INT_MIN minus itself is 0, although negating INT_MIN first would overflow.
    Eels().DecreaseValue(INT_MIN);
    EXPECT_EQ(Eels().GetIntValue(), 0);
    // Floats of this size are 0.125 apart, so both numbers and their sum are exact; a detour
    // through shortened text would lose the fraction.
    Purse().SetValue(1234567.875f);
    Purse().AddValue(0.25f);
    EXPECT_EQ(Purse().GetFloatValue(), 1234568.125f);

    NoteAnnouncedVariables();
    Asset<VariableDatabaseSO>("Store").ResetVariableValue();
    // Price is computed and has nothing to reset, so it is not announced.
    EXPECT_EQ(TakeNotes(), "Met Eels Purse Cat");
    EXPECT_EQ(Purse().GetFloatValue(), 2.5f);
}

TEST_F(VariableTest, SavedValuesComeBackAsTheVariablesOwnTypeOrItsDefault) {
    const struct {
        const char* variable;
        const char* saved;
        BoxedValue expected;
    } cases[] = {
        {"Eels", "7", 7},          {"Eels", "7.0", 7},
        {"Eels", "7.5", 1},        {"Eels", "4294967297", 1},
        {"Eels", "\"many\"", 1},   {"Eels", "[7]", 1},
        {"Purse", "0.1", 0.1f},    {"Purse", "3", 3.0f},
        {"Purse", "1e300", 2.5f},  {"Purse", "\"1,500.5\"", 1500.5f},
        {"Met", "false", false},   {"Met", "\" FALSE \"", false},
        {"Met", "0", true},        {"Cat", "\"007\"", "007"},
        {"Cat", "\"\"", ""},       {"Cat", "null", "Tuppence"},
        {"Cat", "{}", "Tuppence"},
    };
    Serve();
    for (const auto& [name, saved, expected] : cases) {
        auto& variable = Asset<VariableSO>(name);
        const auto status = Parse<VariableRuntimeStatus>(
            fmt::format("variableValues: {{{}: {}}}", variable.VariableName(), saved), Reader::Mode::Stored);
        variable.SetRuntimeValue(status.GetValue(variable));
        EXPECT_TRUE(variable.GetValue() == expected) << name << " from " << saved;
    }
    EXPECT_TRUE(Parse<VariableRuntimeStatus>("variableValues: null", Reader::Mode::Stored).variableValues.empty());
}

TEST_F(VariableTest, AStatusSurvivesBeingStored) {
    const VariableRuntimeStatus status{
        {{"Met", false}, {"Eels", -3}, {"the money in the purse", 1.0f / 3}, {"Cat", "true"}}};
    VariableRuntimeStatus restored;
    Reader(nullptr, Reader::Mode::Stored).Read(restored, Engine::TypeOf<VariableRuntimeStatus>().Write(&status));
    for (const auto& variable : Asset<VariableDatabaseSO>("Store").VariableList()) {
        EXPECT_TRUE(variable->ParseValue(restored.GetValue(*variable)) == status.GetValue(*variable))
            << variable->Name();
    }
}

TEST_F(VariableTest, AWriteWithItsAnnouncementsAndARaiseAllocateNothing) {
    Serve().onValueChanged.Add([](VariableSO&, const BoxedValue&) {});
    LoadScene(R"(
- name: Booth
  VariableValueResponder:
    variableRespondList:
      - {variableConditions: [Purse > 0, Met], onRespondMatch: [Tick.RaiseEvent: 1]}
      - {variableConditions: [DoublePrice < 0]}
  EventChannelResponse: {eventResponder: [{eventChannelSO: Tick, eventResponses: [Eels.IncreaseValue]}]}
)");
    FloatVariableSO& purse = Purse();
    // One write goes ahead so that whatever is allocated on first use is not counted.
    purse.SetValue(1);
    Eels().SetValue(0);
    EXPECT_EQ(Testing::CountAllocations([&purse] {
                  purse.SetValue(2);
                  purse.AddValue(0.5f);
              }),
              0);
    // Both counted writes raised Tick and increased Eels from 0 to 2, which proves that the whole
    // chain ran while allocations were counted.
    EXPECT_EQ(Eels().GetIntValue(), 2);
}

TEST_F(VariableTest, ARandomVariableDrawsAtEveryRead) {
    std::set<int> faces;
    Asset<IntVariableSO>("Die").SetRuntimeValue(99);
    for (int i = 0; i < 100; ++i) faces.insert(Asset<IntVariableSO>("Die").GetIntValue());
    // The upper bound 4 is excluded, and the 99 written before has no effect.
    EXPECT_THAT(faces, ElementsAre(1, 2, 3));
}

TEST_F(VariableTest, Conditions) {
    const struct {
        const char* conditions;
        bool all, any;
    } cases[] = {
        {"[]", true, true},
        {"[Eels >= 1, Eels<=1, Eels == 1, Eels != 2, Eels < 2, Eels > -1]", true, true},
        {"[Eels > 1, Eels < 1, Eels != 1, Eels >= 2, Eels <= 0, Eels == 0]", false, false},
        {"[Met, Met == true, Purse == 2.5, Price == 5, Cat == Tuppence]", true, true},
        {"[not Met, Met == false, Purse > 2.5, Price < 5, Cat == tuppence, Cat ==]", false, false},
        {"[not Met, Eels == 1]", false, true},
        {"[{variable: Met, numberOperation: NotEqual, boolValue: true}]", true, true},
        {"[{variable: Eels, numberOperation: Equals, intValue: 1, floatValue: 9}]", true, true},
    };
    for (const auto& [text, all, any] : cases) {
        const auto conditions = Parse<std::vector<VariableChecker>>(text);
        EXPECT_EQ(VariableChecker::IsAllConditionMatch(conditions), all) << text;
        EXPECT_EQ(VariableChecker::IsAnyConditionMatch(conditions), any) << text;
    }
    // Applying writes the compared value itself, whatever the operator, so 7 is stored even though
    // 7 > 7 is false. It works here without any controller.
    Parse<VariableChecker>("Purse > 7").ApplyVariableValue();
    EXPECT_EQ(Purse().GetFloatValue(), 7);
}

TEST_F(VariableTest, ABadConditionSaysWhatIsWrong) {
    const std::pair<const char*, const char*> cases[] = {
        {"Eel > 1", "unknown VariableSO 'Eel'"}, {"Eels", "'Eels' is not a flag"},
        {"Eels = 1", "compares with one of"},    {"Eels > 1.5", "a whole number"},
        {"Cat != Tom", "only == can test it"},   {"\"> 1\"", "unknown VariableSO ''"},
    };
    for (const auto& [text, message] : cases) {
        Parse<std::vector<VariableChecker>>(fmt::format("\n- {}", text));
        EXPECT_THAT(TakeErrors(), ElementsAre(testing::AllOf(HasSubstr("test:2: "), HasSubstr(message))));
    }
}

TEST_F(VariableTest, ARespondFiresAtEveryWriteThatItReadsWhileItsConditionsHold) {
    Serve();
    LoadScene(R"(
- name: Booth
  VariableValueResponder:
    variableRespondList:
      - {onRespondMatch: [Trace.Note: empty]}
      - {variableConditions: [Eels >= 1], onRespondMatch: [Trace.Note: eels]}
      - {variableConditions: [Price > 100, not Met], checkOperation: OR, onRespondMatch: [Trace.Note: dear]}
      - {variableConditions: [DoublePrice > 100], onRespondMatch: [Trace.Note: nested]}
)");
    // Conditions are also tested when the scene starts. A respond without conditions stays silent,
    // although an empty list counts as true elsewhere.
    EXPECT_EQ(TakeNotes(), "eels");
    Find("Booth").SetActive(false);
    Eels().SetValue(2);
    Eels().SetValue(0);
    // The inactive object still responds: the write of 2 gives this note and the write of 0 none.
    EXPECT_EQ(TakeNotes(), "eels");
    Purse().SetValue(60);
    // Price is now 60 * 2 = 120. DoublePrice is 240 and would pass its condition too, but a write
    // wakes a respond through one expression, not through a second one behind it.
    EXPECT_EQ(TakeNotes(), "dear");
}

TEST_F(VariableTest, AOneTimeRespondMayWriteItsOwnVariable) {
    Serve();
    LoadScene(R"(
- name: Booth
  VariableValueResponder:
    variableRespondList: [{variableConditions: [Eels > 0], oneTimeRespond: true, onRespondMatch: [Eels.IncreaseValue: 10]}]
)");
    Eels().IncreaseValue();
    // The respond fires at the start, 1 + 10 = 11, and the increase makes 12. Its own write must
    // not set it off again, so it has to count as used before its response runs.
    EXPECT_EQ(Eels().GetIntValue(), 12);
}

TEST_F(VariableTest, ASpriteFollowsTheFirstBranchThatHoldsAndStaysWhenNoneDoes) {
    Serve();
    LoadScene(R"(
- name: Plant
  Image: {}
  ChangeSpriteBasedOnVariable:
    rendererList: [Plant]
    spriteList:
      - {conditionList: [Eels > 5], value: swatch/shapes/haze}
      - {conditionList: [Eels > 0], value: swatch/shapes/disc}
)");
    const auto shown = [] { return Find<Engine::Image>("Plant").GetSprite()->Name(); };
    EXPECT_EQ(shown(), "swatch/shapes/disc");
    Eels().SetValue(6);
    // Both branches hold at 6, and the earlier one wins.
    EXPECT_EQ(shown(), "swatch/shapes/haze");
    Eels().SetValue(0);
    EXPECT_EQ(shown(), "swatch/shapes/haze");
}

TEST_F(VariableTest, AnExpressionFollowsItsInputsAndCannotBeWritten) {
    Serve();
    auto& price = Asset<NumberVariableSO>("DoublePrice");
    price.SetRuntimeValue(1);
    // The write of 1 is ignored and the result stays 2 * 5. With Eels at 6 the rate becomes 10,
    // which gives 2 * 2.5 * 10 = 50.
    EXPECT_EQ(price.GetNumberValue(), 10);
    Eels().SetValue(6);
    EXPECT_EQ(price.GetNumberValue(), 50);
}

TEST_F(VariableTest, ABrokenExpressionReadsAsZeroIsLoggedOnceAndFailsTheContentCheck) {
    AddAssets(R"(
MathExpressionVariableSO:
  Broken: {expression: " (1 + "}
  Typo: {expression: x + 1}
  Ouroboros: {variableReferenceList: [{variableName: a, values: [{conditions: [Ouroboros > 1]}]}]}
  Bystander: {expression: a, variableReferenceList: [{variableName: a, values: [Ouroboros]}]}
VariableDatabaseSO: {Twice: [Eels, Eels]}
)");
    for (int read = 0; read < 2; ++read) EXPECT_EQ(Asset<NumberVariableSO>("Broken").GetNumberValue(), 0);
    EXPECT_THAT(TakeErrors(),
                ElementsAre("[Error evaluating expression: (1 + on Asset Broken] : \nUnexpected token ''."));
    // An unknown name reads as zero at run time, so x + 1 gives 1; the content check below is what
    // reports it.
    EXPECT_EQ(Asset<NumberVariableSO>("Typo").GetNumberValue(), 1);

    EXPECT_THAT(CheckContent(),
                ElementsAre(HasSubstr(":3: Unexpected token ''."), HasSubstr(":4: no input is named 'x'"),
                            HasSubstr(":5: 'Ouroboros' reads itself"),
                            HasSubstr(":7: the variable name 'Eels' is listed twice")));
}

}  // namespace
}  // namespace Orvex
