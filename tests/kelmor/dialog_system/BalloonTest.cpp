/*
 * Plays screenplays and monologues through the speech balloons and checks what is said, by whom
 * and in what order. A test stages its screenplay first, then raises a request on a channel, and
 * reads the balloons while the game runs; `calls` collects the start and end notes of requests and
 * the names of finished monologues. Several tests cut in with feedback lines, which share the
 * balloons with the running conversation and make it repeat the interrupted line. The last three
 * check dialogue helpers directly, without staging anything.
 */
#include "engine/conversation/database/Conversation.h"
#include "engine/localization/Localization.h"
#include "engine/ui/widgets/Button.h"
#include "kelmor/car/CarManager.h"
#include "kelmor/car/CarPlateTypeSO.h"
#include "kelmor/car/CarSO.h"
#include "kelmor/car/DriverSO.h"
#include "kelmor/car/DriverVehicle.h"
#include "kelmor/car/RigCar.h"
#include "kelmor/dialog_system/DialogTest.h"
#include "kelmor/dialog_system/DialogUtils.h"
#include "kelmor/dialog_system/actor/DialogCharacterSO.h"
#include "kelmor/dialog_system/balloon/DialogBalloonManager.h"
#include "kelmor/dialog_system/chat_log/ChatLogWindow.h"
#include "kelmor/dialog_system/request/DialogSet.h"
#include "kelmor/gameplay/configuration/DriverConfigurationSO.h"
#include "kelmor/gameplay/visit/PaymentData.h"
#include "kelmor/monologue/MonologueEventChannelSO.h"
#include "orvex/rig/RigAnimatorDisplay.h"
#include "orvex/utility/variable/IntVariableSO.h"

namespace Kelmor {
namespace {

using testing::ElementsAre;

// What Mara's balloon says for MessageType::Donation, and the words that lead back to the
// interrupted line. Both are compared letter by letter, so they must match the game's own texts.
const std::string DONATION = "There. It'll do more good than it did me.";
const std::string BRIDGE = "As I was saying…";

class BalloonTest : public DialogTest {
protected:
    void Play(const std::string& title, Engine::Callback<> then = {}) {
        Request("BalloonDialogChannel", DialogData(title), then);
    }
    // Notes the bare name, and only when the monologue calls back, so a monologue that was
    // replaced leaves no trace in `calls`.
    void PlayMonologue(const std::string& name) {
        const auto onOver = [=, this] { calls.push_back(name); };
        Asset<MonologueEventChannelSO>("MonologueChannel").RaiseEvent(&Asset<MonologueSO>(name), onOver);
    }
    static DialogBalloonManager& Balloons() { return Find<DialogBalloonManager>("Balloons"); }
};

TEST_F(BalloonTest, AClickCompletesALineAndTheNextMovesOnUnlessItComesTooSoon) {
    Stage("== A\nMara: A line that takes a good while to type.\nDriver: With no car, this is passed over.\nMara: b");
    Play("A");
    RunFrames(2);
    // The first call completes the line, and the second follows at once and must be ignored.
    // Without the first, 0.3 seconds would not be enough to type the whole line; had the second
    // counted, "b" would be showing.
    Balloons().ProceedNextDialog();
    Balloons().ProceedNextDialog();
    RunSeconds(0.3f);
    EXPECT_EQ(Find<Engine::Text>("MaraBalloon/Line").PlainText(), "A line that takes a good while to type.");
    Balloons().ProceedNextDialog();
    RunFrames();
    EXPECT_EQ(Shown("Spoken"), "b");
}

TEST_F(BalloonTest, ThoseInTheCarSpeakFromTheirSeatsUnderTheirOwnNames) {
    Stage("== A\nDriver (Angry): a\nInes: b");
    // The road is loaded beside the staged scene because it holds the CarManager. The car has to
    // be there before the conversation starts, since a driver's line is passed over when there is
    // no car.
    LoadScene("[{template: booth/road}]", "road");
    const auto visit = std::make_shared<PaymentData>();
    visit->carSO = &Asset<CarSO>("EelVan");
    visit->driverSO = &Asset<DriverSO>("OdoDriver");
    visit->passengerSO = &Asset<DriverSO>("InesDriver");
    visit->carPlateType = &Asset<CarPlateTypeSO>("TradePlate");
    auto& cars = Find<CarManager>("CarManager");
    cars.SpawnCar(visit, nullptr, nullptr);

    Play("A");
    EXPECT_EQ(Shown("MediumDriverBalloon", "Name"), "Odo Halden");
    EXPECT_EQ(cars.CurrentCar()->GetDriverVehicle().DriverDisplay()->GetCurrentShortExpression(), "Angry");
    Balloons().PlayFeedbackDialog(MessageType::NoInterruption);
    // The complaint comes first, then the bridge, then the interrupted "a" from its beginning.
    // Ines's line follows in the other balloon, which is why it is missing here.
    EXPECT_EQ(Watch("MediumDriverBalloon", 10), "Do you mind? I hadn't finished.Now, where was I?a");
    EXPECT_EQ(Shown("MediumPassengerBalloon"), "b");

    // A feedback line of the generic passenger goes by the real passenger's name too.
    const std::string ines = Shown("MediumPassengerBalloon", "Name");
    EXPECT_NE(ines, Asset<DialogCharacterSO>("PassengerCharacter").GetCharacterName());
    // Hands the driver's bridge line to the generic passenger, so that the next interruption
    // brings a feedback line into the passenger balloon.
    DriverConfigurationSO::Instance().driverBridgeDialogFeedback.characterSO =
        &Asset<DialogCharacterSO>("PassengerCharacter");
    Balloons().PlayFeedbackDialog(MessageType::NoInterruption);
    // Watch would run on past the bridge, and the name has to be read while that line is up. The
    // loop stops on the line, or after 10 seconds if it never comes, and then the checks below
    // fail.
    for (float time = 0; time < 10 && Shown("MediumPassengerBalloon") != "Now, where was I?"; time += FRAME)
        RunFrames();
    EXPECT_EQ(Shown("MediumPassengerBalloon"), "Now, where was I?");
    EXPECT_EQ(Shown("MediumPassengerBalloon", "Name"), ines);
}

TEST_F(BalloonTest, FeedbackCutsInAndTheLineIsSaidAgain) {
    Stage("== A\nMara: a\nMara: b");
    Play("A");
    Balloons().ForceHideFeedbackDialog();  // With no feedback it leaves the conversation alone.
    EXPECT_EQ(Shown("Spoken"), "a");

    Balloons().PlayFeedbackDialog(MessageType::Donation);
    // An unknown situation is ignored: the donation line goes on, and the conversation still
    // resumes after it.
    Balloons().PlayFeedbackDialog("NoSuchSituation");
    EXPECT_EQ(Watch("Spoken", 15), DONATION + BRIDGE + "ab");
    // Repeating "a" is no new start, so the requester hears of one start and one end.
    EXPECT_THAT(calls, ElementsAre("+A", "-A"));

    // No conversation is running now, so the feedback has nothing to return to: no bridge follows,
    // and the balloon closes.
    Balloons().PlayFeedbackDialog(MessageType::Donation);
    EXPECT_EQ(Watch("Spoken", 5), DONATION);
    EXPECT_FALSE(Find("Spoken").IsActive());
}

TEST_F(BalloonTest, AnInterruptionDoesNotCarryOverIntoTheNextConversation) {
    Stage("== A\nMara: a\n== B\n! MoneyVar.IncreaseValue: 1\nMara: b");
    Play("A");
    Balloons().PlayFeedbackDialog(MessageType::Donation);
    Balloons().ForceHideFeedbackDialog();
    RunFrames(2);
    for (int click = 0; click < 2; ++click) Find<Engine::Button>("MaraBalloon").Click();
    RunFrames(2);
    Asset<Orvex::BaseEventChannelSO>("OpenGateChannel").RaiseEvent();
    EXPECT_FALSE(DialogBalloonManager::IsPlayingDialog());

    Play("B");
    // The increase belongs to B, so a value of 1 shows that it ran once.
    EXPECT_EQ(Asset<Orvex::VariableSO>("MoneyVar").GetValue(), Orvex::BoxedValue(1));
}

TEST_F(BalloonTest, ARequestFinishesWhatRunsAndWhatThatStarts) {
    Stage("== A\nMara: a\n== B\nMara: b\n== C\nMara: c\n== Empty");
    Play("A", [this] { Play("B"); });
    Play("Empty", [this] { Play("C"); });
    // The request for Empty ends A, whose callback starts B; B is ended as well before Empty gets
    // its turn. Empty has no lines and ends at once, and its callback starts C, which is left
    // running.
    EXPECT_THAT(calls, ElementsAre("+A", "-A", "+B", "-B", "+Empty", "-Empty", "+C"));
    Balloons().FinishConversation();
    // An empty result over four seconds shows that neither C nor anything ended earlier comes
    // back.
    EXPECT_EQ(Watch("Spoken", 4), "");
}

TEST_F(BalloonTest, TheBalloonAndTheLogFollowTheLanguage) {
    Stage("== A\nMara: one | uno\nMara: two\n | dos");
    Play("A");
    // Long enough for the first line to pass without a click, so that "one" is in the log and
    // "two" is in the balloon when the language changes.
    RunSeconds(3);
    Find<ChatLogWindow>("BoothLog").OpenWindow();
    auto& localization = Engine::Service<Engine::Localization>();
    localization.SetLanguage(*localization.FindLanguage("Spanish"));
    EXPECT_EQ(Shown("Spoken"), "dos");
    EXPECT_EQ(Shown("BoothLog", "Said"), "uno");

    Asset<Orvex::BaseEventChannelSO>("DayFinishChannel").RaiseEvent();
    RunFrames();
    EXPECT_EQ(Shown("BoothLog", "Said"), "");
}

TEST_F(BalloonTest, AMonologueWaitsForItsVariableAndThenSeesIt) {
    AddAssets(R"(MonologueSO:
  Waiting: [{dialogData: A, conditions: [MoneyVar >= 5]}, {onDialogFinish: [MoneyVar.IncreaseValue: 0]}, B]
  Direct: [{conditions: [MoneyVar >= 9]}, B, A])");
    Stage("== A\nMara: a\n== B\nMara: [var=MoneyVar]");
    auto& money = Asset<Orvex::VariableSO>("MoneyVar");
    PlayMonologue("Waiting");
    // Reaching 5 meets the first condition, and A is said at once, with no frame run in between.
    money.SetRuntimeValue(5);
    EXPECT_EQ(Shown("Spoken"), "a");
    money.SetRuntimeValue(4);
    // B has not been said after these six seconds. It comes once the variable is set to 6, and its
    // text then shows 6 and not an earlier value.
    EXPECT_EQ(Watch("Spoken", 6), "a");
    money.SetRuntimeValue(6);
    EXPECT_EQ(Watch("Spoken", 4), "6");

    PlayMonologue("Direct");
    // The first step of Direct has a condition and no dialogue of its own, so reaching 9 leads
    // straight to B and then A.
    money.SetRuntimeValue(9);
    EXPECT_EQ(Watch("Spoken", 6), "9a");
    EXPECT_THAT(calls, ElementsAre("Waiting", "Direct"));
}

TEST_F(BalloonTest, AReplacedMonologueNeitherCallsBackNorEndsTheNewOnesStep) {
    AddAssets("MonologueSO: {Old: [A], New: [B, A]}");
    Stage("== A\nMara: a\n== B\nMara: b");
    PlayMonologue("Old");
    PlayMonologue("New");
    // Old was in the middle of A when New took over. Had the end of that A counted as the end of
    // New's first step, "b" would have been cut short or skipped.
    EXPECT_EQ(Watch("Spoken", 6), "ba");
    EXPECT_THAT(calls, ElementsAre("New"));
}

TEST_F(BalloonTest, OnlyComplaintsAndFlyerAnswersFallBackWhenAPoolIsEmpty) {
    AddAssets("DialogRandomPoolSO: {EmptyPool: [], OnePool: [Drawn]}");
    // Arrived has both a fixed dialogue and an empty pool: the random setting wins and the result
    // is invalid, not "Fixed". The empty confiscation pool falls back to a built-in title. The
    // flyer pool holds a single title, which makes the draw predictable.
    const DialogSet set{.useRandomArrivedDialog = true,
                        .arrivedDialog = DialogData("Fixed"),
                        .arrivedDialogPool = &Asset<DialogRandomPoolSO>("EmptyPool"),
                        .useRandomNoticeConfiscateDialog = true,
                        .noticeConfiscateDialogPool = &Asset<DialogRandomPoolSO>("EmptyPool"),
                        .randomPamphletRespondDialog = true,
                        .rejectPamphletRespondDialogPool = &Asset<DialogRandomPoolSO>("OnePool")};
    EXPECT_FALSE(set.GetArrivedDialog().IsValid());
    EXPECT_EQ(set.GetNoticeConfiscateDialog().conversationId, "Driver/Notices Confiscation");
    EXPECT_EQ(set.GetRejectPamphletRespondDialog().conversationId, "Drawn");
}

TEST_F(BalloonTest, ACycleOfFalseEntriesHasNoNext) {
    // Entry 0 leads to 1 and 1 back to 0, and both are false. A search that kept no track of where
    // it had been would never return; this one has to give -1.
    const Engine::Conversation cycle{.entries = {{.id = 0, .condition = "false", .links = {{.destinationId = 1}}},
                                                 {.id = 1, .condition = "false", .links = {{.destinationId = 0}}}}};
    EXPECT_EQ(DialogUtils::GetNextDialogID(cycle, cycle.FirstEntry()), -1);
}

TEST_F(BalloonTest, AnimationCallsAreReadWrittenAndRemoved) {
    // The calls differ in spacing and in the separator after them. The third has an unquoted first
    // argument, so it is not read as a pair, and removing the animation calls leaves it in the
    // script.
    const Engine::ConversationEntry entry{
        .script = R"(SetAnimation("mara", "Smile"); SetAnimation("driver","Angry") SetAnimation(x, "Sad") )"};
    const DialogUtils::Expressions pairs = {{"mara", "Smile"}, {"driver", "Angry"}};
    EXPECT_EQ(DialogUtils::GetAnimationScriptExport(entry), "mara: Smile,driver: Angry");
    // Spaces around names and values are dropped, and so is the pair with an empty name before its
    // colon.
    EXPECT_EQ(DialogUtils::ParseExpressions("mara: Smile, :x, driver :Angry "), pairs);
    EXPECT_EQ(DialogUtils::GetAnimationScripts({.script = DialogUtils::GetAnimationScript(pairs)}), pairs);
    EXPECT_EQ(DialogUtils::RemoveAnimationScripts(&entry), R"(SetAnimation(x, "Sad"))");
}

}  // namespace
}  // namespace Kelmor
