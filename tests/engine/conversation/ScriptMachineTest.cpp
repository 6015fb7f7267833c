/*
 * Checks the machine that runs the Lua conditions and scripts of conversations, from single
 * expressions to a whole screenplay. Variables and functions are registered from C++, scripts use
 * them, and the tests look at the truth value, the text or the logged errors that come back. A
 * script that fails must be stopped and reported without harming the ones that run after it.
 */
#include "engine/conversation/ScriptMachine.h"
#include "engine/conversation/database/Conversation.h"
#include "support/GameTest.h"

namespace Engine {
namespace {

using testing::AllOf;
using testing::ElementsAre;
using testing::HasSubstr;

using ScriptMachineTest = Testing::GameTest;

TEST_F(ScriptMachineTest, OnlyTrueHolds) {
    // As a double, 0.1f is not equal to 0.1, so the float has to be converted by its decimal text
    // or the comparison below fails.
    Scripts().SetVariable("Share", 0.1f);
    Scripts().SetVariable("Odd name", 0);
    const std::pair<const char*, bool> cases[] = {{"", true},
                                                  {"Share == 0.1", true},
                                                  {"var['Odd name'] == 0", true},
                                                  {"var['Odd name']", false},
                                                  {"Unset", false}};
    for (const auto& [condition, holds] : cases) {
        EXPECT_EQ(Scripts().ConditionHolds({.condition = condition}), holds) << condition;
    }
}

TEST_F(ScriptMachineTest, AHostileScriptLogsOneErrorThatNamesItsEntry) {
    Scripts().RegisterFunction("Throw", 0, [](ScriptMachine::Arguments) { throw std::runtime_error("no"); });
    // The scripts loop, allocate or recurse without end, reach for files and loading, fail to
    // compile, or call a C++ function that throws or gets an argument too many.
    for (const char* script : {"while true do end", "io.open('save')", "os.exit()", "load('x = 1')()", "require 'io'",
                               "local s = 'x' while true do s = s .. s end", "local function f() f() end f()",
                               "x = Unset + 1", "if", "Throw()", "Throw(1)"}) {
        const ConversationEntry entry{.id = 7, .conversationTitle = "Quay", .script = script};
        Scripts().RunScript(entry);
        // Running the same entry again must not log the error a second time.
        Scripts().RunScript(entry);
        EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("'Quay', entry 7"))) << script;
        // Shows after each failure that the machine still works and keeps its math functions.
        EXPECT_TRUE(Scripts().ConditionHolds({.condition = "math.max(1, 2) == 2"}));
    }
}

TEST_F(ScriptMachineTest, NumbersReadAsPeopleWriteThem) {
    std::string heard;
    Scripts().RegisterFunction("Hear", 2, [&](ScriptMachine::Arguments texts) { heard = texts[0] + " " + texts[1]; });
    Scripts().RunScript({.script = "Half = 6 / 2 Hear(Half, 2.5)"});
    EXPECT_EQ(heard, "3 2.5");
    // An unset variable reads as nil, while a tag without a name or a closing bracket stays as it
    // was written.
    EXPECT_EQ(Scripts().FillVariables("[var=Half]+[var=Half] [var=Unset] [var=] [var=Half"),
              "3+3 nil [var=] [var=Half");
}

TEST_F(ScriptMachineTest, TheContentCheckPointsAtEachMistakeOfAScreenplay) {
    AddFile("dialogue/test.dlg", R"(== Test
Nobody: a | a
Mara (Smirk): b | b
Mara: c
  ~ if then
  ! NoSuchChannel.RaiseEvent
{if MisspeltVar} Mara: d | d
-> nowhere
== Test
)");
    AddAssets("DialogRandomPoolSO: {TestPool: [Tset]}");
    const auto at = [](int line, const char* words) {
        return AllOf(HasSubstr("test.dlg:" + std::to_string(line) + ":"), HasSubstr(words));
    };
    EXPECT_THAT(CheckContent(),
                testing::IsSupersetOf<testing::Matcher<std::string>>(
                    {at(2, "unknown actor 'Nobody'"), at(3, "unknown cue 'Smirk'"), at(4, "missing in Spanish"),
                     at(4, "near 'then'"), at(6, "NoSuchChannel"), at(7, "unknown variable 'MisspeltVar'"),
                     at(8, "'nowhere'"), at(9, "is taken"), HasSubstr("unknown conversation 'Tset'")}));
}

}  // namespace
}  // namespace Engine
