/*
 * Runs the dialogue authoring tools on two small drafts and checks what they leave in the
 * databases. The fixture writes the drafts and a configuration that lists them beside an empty
 * Whole; a merge gives the drafts separate ids and fills Whole, where the tests then look things
 * up. Other tests turn characters into actors, or send the texts out on a sheet and back. Expected
 * ids and line numbers follow from the order of lines in the drafts, so moving a line there
 * changes results here.
 */
#include "engine/ui/widgets/Button.h"
#include "kelmor/dialog_system/DialogConfigurationSO.h"
#include "kelmor/dialog_system/DialogManager.h"
#include "kelmor/dialog_system/authoring/DialogAuthoring.h"
#include "kelmor/dialog_system/authoring/DialogExportRecord.h"
#include "support/GameTest.h"

namespace Kelmor {
namespace {

using Engine::DialogueDatabase;
using testing::ElementsAre;
using testing::HasSubstr;

/// Two drafts, written apart, whose ids clash.
class AuthoringTest : public Testing::GameTest {
protected:
    AuthoringTest() {
        AddFile("one.dlg", "actor Ann\nactor Bob\n== First\nBob: \"Hi\" | Hola\n== Shut\n{if false} Ann: a | a");
        AddFile("two.dlg", R"(actor Cat {friend: [Actor, 2], stranger: [Actor, 9]}
actor Ann
== Kept
Cat: b
-> Moved
== Moved
{if false} Cat: c | c
Ann: d | d)");
        // The `~` puts an empty slot between the two drafts, so the tools have to get past a null
        // entry in the list.
        AddAssets(R"(
DialogueDatabase: {Whole: [], One: [one.dlg], Two: [two.dlg]}
DialogConfigurationSO:
  DialogConfiguration:
    dialogueDatabase: Whole
    subDialogDatabaseList: [One, ~, Two]
    characters: [MaraCharacter, JossCharacter]
    maraCharacterSO: MaraCharacter
    driverGenericCharacterSO: DriverCharacter
    passengerGenericCharacterSO: PassengerCharacter)");
    }

    static DialogueDatabase& Database(const char* name) { return Asset<DialogueDatabase>(name); }
    // Makes a new DialogAuthoring per call; a test that exports and imports through one sheet has
    // to keep a single instance.
    static DialogAuthoring Tools() { return DialogAuthoring(Asset<DialogConfigurationSO>("DialogConfiguration")); }
};

TEST_F(AuthoringTest, ThePlayerWithNoConversationsWarnsAndStaysOpen) {
    LoadScene(R"(
- {template: booth/variables}
- {template: dialogue/conversation}
- name: Picker
  Canvas: {}
  DialogEditorPlayer: {dialogManager: Conversation, dialogConfiguration: DialogConfiguration, conversationDropdown: Titles,
                       playButton: PlayTitle}
  children:
    - {name: Titles, template: ui/dropdown}
    - {name: PlayTitle, template: ui/button-moss})");
    Find<Engine::Button>("PlayTitle").Click();
    RunFrames();
    EXPECT_THAT(TakeWarnings(), ElementsAre(HasSubstr("no conversation")));
    EXPECT_TRUE(Find("Picker").IsActive());
}

TEST_F(AuthoringTest, MergingKeepsEverySpeakerAndLinkAndCanBeRepeated) {
    const int clash = Database("One").conversations[0].id;
    // Moved takes the id that First has in the other draft. The link from Kept is changed along
    // with it, or it would no longer lead to Moved.
    Database("Two").conversations[1].id = clash;
    Database("Two").conversations[0].entries.back().links[0].destinationConversationId = clash;

    // The second round merges ids already renumbered into a Whole already filled. Ann stands in
    // both drafts but counts once, so the actors stay at 3.
    for (int round = 0; round < 2; ++round) {
        Tools().UpdateMainDialogDatabase();
        const DialogueDatabase& whole = Database("Whole");
        ASSERT_EQ(whole.actors.size(), 3u);
        ASSERT_EQ(whole.conversations.size(), 4u);
        const Engine::Conversation& kept = *whole.FindConversation("Kept");
        EXPECT_EQ(whole.FindActor(kept.entries[1].actorId)->name, "Cat");
        EXPECT_EQ(whole.FindDestination(kept.entries.back().links[0])->conversationTitle, "Moved");
        // In their own draft Cat is 1 and Ann is 2, so `friend` has to follow Ann to her new id.
        // No actor there has id 9, so `stranger` keeps its value.
        EXPECT_EQ(whole.FindActor("Cat")->FindField("friend")->value, std::to_string(whole.FindActor("Ann")->id));
        EXPECT_EQ(whole.FindActor("Cat")->FindField("stranger")->value, "9");
    }
    // Moved opens with a false line but has an unconditional one after it; the one line of Shut is
    // false.
    EXPECT_TRUE(DialogManager::IsConversationValid("Moved"));
    EXPECT_FALSE(DialogManager::IsConversationValid("Shut"));
}

TEST_F(AuthoringTest, TwoConversationsWithOneIdStopTheRenumbering) {
    Database("Two").conversations[1].id = Database("Two").conversations[0].id;
    Tools().UpdateMainDialogDatabase();
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("\nKept\nMoved")));
    // Cat still has the id from the draft, so the clash was found before her renumbering.
    EXPECT_EQ(Database("Two").FindActor("Cat")->id, 1);
}

TEST_F(AuthoringTest, MissingCharactersBecomeActorsOnce) {
    Tools().UpdateCharacterOnDatabase();
    Tools().UpdateCharacterOnDatabase();
    // Ann and Bob, then Mara and Joss from `characters`, make 4; the second run finds all of them
    // present.
    EXPECT_EQ(Database("One").actors.size(), 4u);
    EXPECT_EQ(Database("One").FindActor(4)->name, "Joss");
}

TEST_F(AuthoringTest, ATranslationGoesOutOnASheetAndComesBack) {
    DialogAuthoring tools = Tools();
    tools.UpdateMainDialogDatabase();
    EXPECT_EQ(tools.GetMissingKey(), "Dialogue/Kept/001: Spanish\n");

    tools.ExportAllDatabaseToLoc();
    Engine::Node sheet = Engine::ParseYaml(tools.sheet.ToYaml(), "sheet");
    sheet.Find("Dialogue/Kept/001")->Set("es", Engine::Node::Scalar("be"));
    sheet.Find("Dialogue/Shut/001")->Set("en", Engine::Node::Scalar("another line"));
    tools.sheet.Read(sheet);
    tools.ImportAllDatabaseFromLoc();
    EXPECT_EQ(tools.GetMissingKey(), "");
    // The changed English of Shut is answered with a warning that names its place, the sixth line
    // of one.dlg.
    EXPECT_THAT(TakeWarnings(), ElementsAre(HasSubstr("one.dlg:6")));
}

TEST(DialogExportRecordTest, TheNextIdCountsButIsNotPrinted) {
    const DialogExportRecord record{"A", 1, "Mara", "Hi", "Mara: Smile", 2};
    DialogExportRecord other = record;
    other.SetNextDialogueId(3);
    EXPECT_NE(record, other);
    EXPECT_EQ(record.ToString(), other.ToString());
}

}  // namespace
}  // namespace Kelmor
