/*
 * Plays the cashier's desk through its keys, trays and channels and checks the payment, the
 * driver's objections and the single outcome of each car. NextCar sets up a visit, and Serve goes
 * further, to an open desk with the money paid and the CarKey class chosen. Clicks and drags then
 * change the trays and the visit, and Settle lets the notes in flight arrive. The tests read the
 * result from the visit, the window and the notes. The toll for CarKey is 25 throughout, which the
 * sums below rest on.
 */
#include <sstream>

#include "engine/core/Random.h"
#include "engine/ui/widgets/Button.h"
#include "kelmor/car/CarTypeSO.h"
#include "kelmor/cashier/CashDistribution.h"
#include "kelmor/cashier/CashWeightedPoolSO.h"
#include "kelmor/cashier/CashWindow.h"
#include "kelmor/gameplay/configuration/GameConfigurationSO.h"
#include "kelmor/gameplay/visit/ActivitySO.h"
#include "kelmor/gameplay/visit/PaymentData.h"
#include "support/DeskTest.h"

namespace Kelmor {
namespace {

namespace Player = Testing::Player;

class CashWindowTest : public Testing::DeskTest {
protected:
    CashWindowTest() { LoadDesk(); }

    /// Clicks, lets everything play out, and tells what came of it.
    std::string After(std::string_view key) {
        // The answer also holds notes left from before the click, so a test must have taken those
        // first.
        Click(key);
        Settle();
        return TakeNotes();
    }

    /// The outcomes among the notes, which may also hold the lamp's finds and what the driver said.
    static std::string Outcomes(const std::string& notes) {
        // Keeps repeated outcomes, so two of them show up as such: "found accepted Donation
        // denied" becomes "accepted denied".
        std::string outcomes;
        std::istringstream words(notes);
        for (std::string word; words >> word;) {
            if (word == "accepted" || word == "denied" || word == "detained")
                outcomes += (outcomes.empty() ? "" : " ") + word;
        }
        return outcomes;
    }
};

TEST_F(CashWindowTest, BeforeTheFirstCarThereIsNothingToDo) {
    Window().UpdateButtonState();
    Window().UVModeToggleButtonInteractable(false);
    // Invoke runs the handlers without a pointer, so they are reached even if the key could not be
    // clicked.
    Find<Engine::Button>("CorrectionKey").onClick.Invoke();
    Find<Engine::Button>("CarKey").onClick.Invoke();
    EXPECT_EQ(TakeNotes(), "");
}

TEST_F(CashWindowTest, AnAcceptBooksTheClassThePaymentAndTheChange) {
    Serve({20, 10});
    EXPECT_EQ(TextOf("DueAmount"), "Rb 25");
    EXPECT_EQ(TextOf("PaymentTray/Total"), "Rb 30");
    Click("Compartments/Fives");

    EXPECT_EQ(After("PrintKey"), "accepted");
    EXPECT_EQ(visit->givenCarType, &Asset<CarTypeSO>("CarClass"));
    // 30 paid against a toll of 25 leaves 5 to hand back: the gain is booked as 30 and the net
    // gain as 30 - 5 = 25.
    EXPECT_EQ(visit->givenChange, 5);
    EXPECT_EQ(visit->tollGainMoney, 30);
    EXPECT_EQ(visit->CalculateTollNettGain(), 25);
    EXPECT_FALSE(Window().IsOpened());
}

TEST_F(CashWindowTest, ASecondPressLetsTheClassGo) {
    Serve({20, 5});
    // Serve has already pressed this key once, so this is the second press.
    Click("CarKey");
    EXPECT_EQ(TextOf("DueAmount"), "Rb 0");
    EXPECT_FALSE(IsUnlocked("PrintKey"));
}

TEST_F(CashWindowTest, TheDriverObjectsInOrder) {
    Serve({20, 10});
    // The wrong class and the missing change are both present from here on. Each step removes one
    // objection and so uncovers the next in line.
    visit->interruptible = false;
    Click("VanKey");
    EXPECT_EQ(After("PrintKey"), "NoInterruption");
    visit->hasFinishDialog = true;
    EXPECT_EQ(After("PrintKey"), "IncorrectCarType");
    Click("CarKey");
    EXPECT_EQ(After("PrintKey"), "IncorrectChange");

    // A 2 is not the 5 that is due either, yet the answer is NoChange: that objection goes before
    // IncorrectChange.
    Click("Compartments/Twos");
    activity->noChange = true;
    EXPECT_EQ(After("PrintKey"), "NoChange");
    After("TakeBackKey");
    EXPECT_EQ(After("PrintKey"), "accepted");
    // With no change given, the 5 above the toll is booked as a gift and left out of the gain: 30
    // - 5 = 25.
    EXPECT_EQ(visit->giftMoney, 5);
    EXPECT_EQ(visit->tollGainMoney, 25);
}

TEST_F(CashWindowTest, HisOwnNotesAreNoChangeButHeMayNotBeCounting) {
    Serve({50, 20});
    // This leaves 50 as payment and, with the 5 below, 25 on the change tray. That would look
    // right for a toll of 25 if his own 20 counted as change.
    Drag("Payment/Note20", "ChangeTray");
    Click("Compartments/Fives");
    EXPECT_EQ(After("PrintKey"), "IncorrectChange");
    // The trays stay as they are; only his checking is switched off.
    visit->checkCorruption = false;
    EXPECT_EQ(After("PrintKey"), "accepted");
}

TEST_F(CashWindowTest, HePaysOnceAndOnlyWhenHeIsReady) {
    NextCar({20, 5});
    // Opening the desk alone now brings no payment; SetPaymentPanel has to ask for it.
    visit->directGiveMoney = false;
    OpenDesk();
    EXPECT_EQ(Window().GetPaidCash(), 0);
    Drag("Compartments/Tens", "PaymentTray");

    visit->hasFinishDialog = true;
    Window().SetPaymentPanel();
    // Pressed before the new notes have landed, so the desk stays open. The same press after
    // Settle closes it.
    ToggleDesk();
    Settle();
    EXPECT_TRUE(Window().IsOpened());
    ToggleDesk();
    Settle();
    OpenDesk();
    // 10 from the till plus his 20 and 5. Paying again at the second opening would make it 60.
    EXPECT_EQ(Window().GetPaidCash(), 35) << "the note that lay there before is kept";
}

TEST_F(CashWindowTest, AWindowSwitchedOffAsItOpensLeavesHisNotesForTheNextOpening) {
    NextCar({20, 5});
    ToggleDesk();
    Window().GetObject().SetActive(false);  // As when the booth is unloaded while the window opens.
    EXPECT_THAT(TakeWarnings(), ::testing::IsEmpty());

    Window().GetObject().SetActive(true);
    ToggleDesk();
    Settle();
    OpenDesk();
    // The notes cut off by the switch arrive now, and only once: 25, not 50.
    EXPECT_EQ(Window().GetPaidCash(), 25);
}

TEST_F(CashWindowTest, ACorrectionAsksForWhatIsMissingUntilHeHasNoMore) {
    Serve({10});
    visit->extraMoney = 10;
    EXPECT_EQ(After("CorrectionKey"), "");
    // He adds the 10 he has left, and his initial money grows with it so that the books still
    // balance. The 20 is still short of 25, so the second request gets NoMoney.
    EXPECT_EQ(Window().GetPaidCash(), 20);
    EXPECT_EQ(visit->initialDriverMoney, 20);
    EXPECT_EQ(After("CorrectionKey"), "NoMoney");
}

TEST_F(CashWindowTest, TheFirstOutcomeIsTheOnlyOne) {
    // The empty key stands for the outcome that comes over the channel instead of from a key.
    const std::pair<std::string, std::string> cases[] = {
        {"PrintKey", "accepted"}, {"DenyKey", "denied"}, {"", "detained"}};
    for (const auto& [key, outcome] : cases) {
        Serve({20, 5});
        key.empty() ? Raise("TransceiverDetainChannel") : Click(key);
        // From here on everything is tried that could add an outcome or move money while the first
        // one is under way.
        for (const char* other : {"VanKey", "PrintKey", "DenyKey"}) Click(other);
        Raise("TransceiverDetainChannel");
        Window().CloseWindow(true);
        Drag("Payment/Note5", "Drawer");
        Settle();

        // Tries to reopen the desk for a car that has had its outcome; the window must stay shut.
        OpenDesk();
        Raise("TransceiverDetainChannel");
        EXPECT_FALSE(Window().IsOpened());
        EXPECT_EQ(TakeNotes(), outcome);
        EXPECT_EQ(Books(), (Values{0, 0, 0}));
    }
}

TEST_F(CashWindowTest, OutcomesWaitForNotesInFlight) {
    // Seven notes and coins worth 25 in all, so that some are still on their way after 0.4
    // seconds.
    NextCar({5, 5, 5, 5, 2, 2, 1});
    ToggleDesk();
    RunSeconds(0.4f);
    for (const char* key : {"CarKey", "CorrectionKey", "PrintKey", "DenyKey"}) Click(key);
    // The keys clicked during the flight are dropped, but this call is kept and carried out once
    // the notes have landed, as the full 25 shows.
    Raise("TransceiverDetainChannel");
    Settle();
    EXPECT_EQ(TakeNotes(), "detained");
    EXPECT_EQ(Window().GetPaidCash(), 25);
    EXPECT_FALSE(Window().IsOpened());

    NextCar({20, 5});
    Raise("TransceiverDetainChannel");
    EXPECT_EQ(TakeNotes(), "detained") << "at once, with the desk shut";
}

TEST_F(CashWindowTest, LiftingOneLockLeavesTheOthers) {
    Serve({20, 5});
    // The wallet must be open for its pockets to be among the controls checked.
    Click("WalletKey");
    const auto controls = {"CarKey",           "PrintKey", "DenyKey", "TakeBackKey", "Compartments/Ones/Grip",
                           "Pockets/Ones/Grip"};

    Raise("OnOffenseModeChannel", true);
    // Lifts a lock that was never set. The one for offense mode must hold, so the drag of the lamp
    // does nothing.
    Raise("OnDocumentModeChannel", false);
    Player::Drag(Find("LampKey"), Find("PaymentTray"));
    EXPECT_FALSE(Find("Dark").IsActive());
    Raise("OnOffenseModeChannel", false);

    Click("LampKey");
    Raise("OnDocumentModeChannel", true);
    Raise("OnDocumentModeChannel", false);
    // Recomputes the buttons while the lamp is still lit; the refresh must not unlock what the
    // lamp keeps locked.
    Window().UpdateButtonState();
    for (const char* control : controls) EXPECT_FALSE(IsUnlocked(control)) << control;
    Click("LampKey");
    for (const char* control : controls) EXPECT_TRUE(IsUnlocked(control)) << control;
}

TEST_F(CashWindowTest, WhateverThePlayerDoesEveryNoteIsBookedOnceAndEveryCarHasOneOutcome) {
    // The fixed seed makes a failing run repeat itself.
    Engine::RandomGenerator random(7);
    const char* const keys[] = {"CarKey",    "TakeBackKey",        "CorrectionKey",    "LampKey",
                                "WalletKey", "Compartments/Fives", "Compartments/Ones"};
    const auto anywhere = [&] {
        const char* const places[] = {"PaymentTray", "PaymentTray", "ChangeTray", "Drawer", "Purse", "Driver"};
        return Player::Place(Find(random.Pick(places))).point +
               Engine::Vec2(random.Range(-150.0f, 150.0f), random.Range(-50.0f, 50.0f));
    };

    for (int car = 0; car < 8; ++car) {
        GameConfigurationSO::SetActiveConfiguration(car % 2 == 0 ? "Undo" : "");
        Serve({10, 5, 2, 1}, {20});
        visit->cashDistribution->cashPool = &Asset<CashWeightedPoolSO>("SmallChangeCashPool");
        for (int step = 0; step < 80; ++step) {
            // Drawn in a statement of its own, because C++ leaves the order of evaluating
            // arguments open and the two ends of the drag could change places.
            const Engine::Vec2 from = anywhere();
            random.Range(0, 3) == 0 ? Click(random.Pick(keys)) : Player::Drag(from, anywhere());
        }
        Settle();
        // Neither PrintKey nor DenyKey is among the random keys, so no outcome may have come yet.
        EXPECT_EQ(Outcomes(TakeNotes()), "");
        const float onTrays = Window().GetPaidCash() + Window().GetOutcomeCash();
        // What the driver brought is either still on the trays or booked in one of the two sums. A
        // 20 dragged from the payment tray to the drawer lowers the first part by 20 and raises
        // the till's sum by 20.
        EXPECT_EQ(onTrays + visit->cashierDriverInOutMoney + visit->walletDriverInOutMoney, visit->initialDriverMoney);

        // The day must go on even if the call comes while a note is in the player's hand.
        Player::Press(anywhere());
        Player::MoveTo(anywhere());
        Raise("TransceiverDetainChannel");
        Player::Release(anywhere());
        Settle();
        Settle();
        EXPECT_EQ(Outcomes(TakeNotes()), "detained");
        // A note left here would have escaped both the trays and the books.
        EXPECT_EQ(Find("CashInHand").ChildCount(), 0);
    }
}

}  // namespace
}  // namespace Kelmor
