/*
 * Moves single notes between driver, till and wallet and checks what is booked for each way. A
 * drag starts at a tray, a compartment of the till or a pocket of the wallet and ends where the
 * note is dropped. Books sums up the visit so far as three signed amounts: wallet from driver,
 * wallet from till, and till from driver. Savings shows the same moves from the wallet's side,
 * starting at 12.
 */
#include "engine/scene/Transform.h"
#include "kelmor/cashier/CashWindow.h"
#include "kelmor/gameplay/configuration/GameConfigurationSO.h"
#include "kelmor/gameplay/visit/PaymentData.h"
#include "support/DeskTest.h"

namespace Kelmor {
namespace {

namespace Player = Testing::Player;

class MoneyFlowTest : public Testing::DeskTest {
protected:
    MoneyFlowTest() { LoadDesk(); }

    void ServeWithWalletOpen(const Values& genuine, const Values& counterfeit = {}) {
        Serve(genuine, counterfeit);
        // WalletKey toggles, and the wallet may still be open from the car before, so a blind
        // click could close it.
        if (!Find("Purse").IsActive()) Click("WalletKey");
        RunSeconds(0.3f);
    }
    static Engine::Vec2 PositionOf(std::string_view path) { return Find(path).GetTransform().WorldPosition(); }
    static float Distance(std::string_view path, Engine::Vec2 point) { return glm::distance(PositionOf(path), point); }
};

TEST_F(MoneyFlowTest, EachWayOfANoteIsBooked) {
    struct Case {
        std::vector<std::pair<const char*, const char*>> drags;
        // A minus means that the money went the other way: a 5 from the wallet into the till is
        // {0, -5, 0}.
        Values books;
    };
    // Where a note takes two steps, only its whole way counts. A ten that goes from the till to
    // the change tray and then to the purse ends as {0, 10, 0}, with the -10 of the first step
    // undone.
    const Case cases[] = {
        {{{"Payment/Note20", "Purse"}}, {20, 0, 0}},
        {{{"Payment/Note20", "Drawer"}}, {0, 0, 20}},
        {{{"Payment/Note20", "ChangeTray"}, {"Change/Note20", "ChangeTray"}}, {0, 0, 0}},
        {{{"Compartments/Tens", "Purse"}}, {0, 10, 0}},
        {{{"Compartments/Tens", "ChangeTray"}}, {0, 0, -10}},
        {{{"Compartments/Tens", "ChangeTray"}, {"Change/Note10", "Purse"}}, {0, 10, 0}},
        {{{"Compartments/Tens", "Drawer"}, {"Compartments/Tens", "Driver"}}, {0, 0, 0}},
        {{{"Pockets/Fives", "Drawer"}}, {0, -5, 0}},
        {{{"Pockets/Fives", "PaymentTray"}}, {-5, 0, 0}},
        {{{"Pockets/Fives", "ChangeTray"}, {"Change/Note5", "Drawer"}}, {0, -5, 0}},
    };
    for (const auto& [drags, books] : cases) {
        ServeWithWalletOpen({20});
        for (const auto& [from, to] : drags) Drag(from, to);
        EXPECT_EQ(Books(), books) << drags.back().first << " to " << drags.back().second;
        // Closes the desk, so that the next Serve starts from a shut one.
        ToggleDesk();
        RunSeconds(0.5f);
    }
}

TEST_F(MoneyFlowTest, ANoteKeepsUpWithThePointerAndStaysWhereItIsDroppedOrElseGoesBack) {
    Serve({20});
    const Engine::Vec2 start = PositionOf("Note20"), tray = PositionOf("ChangeTray");
    Player::Press(start);
    // A move of 3 units in each direction is small, yet the note has to follow at once.
    Player::MoveTo(start + 3.0f);
    EXPECT_LT(Distance("Note20", start + 3.0f), 0.1f);
    Player::Release(tray);

    // The driver is no place for a note, so it returns to the tray. The drag with the right button
    // after it must not move it at all.
    Drag("Note20", "Driver");
    Player::Drag(tray, start, Engine::PointerButton::Right);
    Settle();
    EXPECT_LT(Distance("Change/Note20", tray), 0.1f);
}

TEST_F(MoneyFlowTest, ANoteThatTheWalletSwallowsReachesNothingBehindIt) {
    ServeWithWalletOpen({20});
    // Puts the purse over the drawer, so that one drop hits both. Booking it twice would show 20
    // in the third sum as well.
    Find("Purse").GetTransform().SetWorldPosition(PositionOf("Drawer"));
    Drag("Payment/Note20", "Drawer");
    EXPECT_EQ(Books(), (Values{20, 0, 0}));
}

TEST_F(MoneyFlowTest, ChangeFillsTheFreeSlotsAndIsTakenBackOnce) {
    Serve({50});
    for (const char* key : {"Compartments/Ones", "Compartments/Twos"}) Click(key);
    Settle();
    EXPECT_LT(Distance("Change/Coin2", PositionOf("Second")), 0.1f);
    // Empties the first slot while the second stays taken; the ten must fill the gap and not go
    // behind the coin.
    Drag("Change/Coin1", "Drawer");
    Click("Compartments/Tens");
    Settle();
    EXPECT_LT(Distance("Change/Note10", PositionOf("First")), 0.1f);

    // The second TakeBackKey comes while the notes are still on their way back and must not book
    // them again.
    for (const char* key : {"Compartments/Fives", "TakeBackKey", "TakeBackKey"}) Click(key);
    Settle();
    EXPECT_EQ(Books(), (Values{0, 0, 0}));
    EXPECT_EQ(Find("Change").ChildCount(), 0);
}

TEST_F(MoneyFlowTest, TheWalletPaysOnlyWhatItHoldsAndGainsNothingFromACounterfeit) {
    ServeWithWalletOpen({}, {50});
    EXPECT_EQ(TextOf("Savings"), "Rb. 12");
    Drag("Payment/Note50", "Purse");
    // The counterfeit 50 added nothing, so 12 cannot pay a 20 and no note leaves the pocket.
    Drag("Pockets/Twenties", "ChangeTray");
    EXPECT_EQ(Window().GetOutcomeCash(), 0);

    Drag("Compartments/Tens", "Purse");
    Drag("Pockets/Twenties", "ChangeTray");
    EXPECT_EQ(Window().GetOutcomeCash(), 20);
    // 12 + 10 from the till - 20 paid out = 2.
    EXPECT_EQ(TextOf("Savings"), "Rb. 2");
}

TEST_F(MoneyFlowTest, ARefusedCarLeavesWhatWasTakenButNotTheChange) {
    ServeWithWalletOpen({20});
    Drag("Payment/Note20", "Purse");
    Click("Compartments/Fives");
    Click("DenyKey");
    Settle();
    EXPECT_EQ(TakeNotes(), "denied");
    // The 20 in the wallet stays booked, while the 5 laid out as change is back in the till. The
    // savings are 12 + 20 = 32.
    EXPECT_EQ(Books(), (Values{20, 0, 0}));
    EXPECT_EQ(TextOf("Savings"), "Rb. 32");
}

TEST_F(MoneyFlowTest, UnderTheOtherRuleARefusalUndoesEverything) {
    // Set before the car is served, so that the whole visit runs under this rule.
    GameConfigurationSO::SetActiveConfiguration("Undo");
    ServeWithWalletOpen({20, 10});
    Drag("Payment/Note20", "Purse");
    Drag("Payment/Note10", "Drawer");
    Drag("Pockets/Fives", "ChangeTray");
    Click("DenyKey");
    Settle();
    EXPECT_EQ(TakeNotes(), "Donation denied") << "Mara remarks once on the money from her wallet";
    EXPECT_EQ(Books(), (Values{0, 0, 0}));
    // The wallet stood at 12 + 20 - 5 = 27 before the refusal, and both moves are taken back.
    EXPECT_EQ(TextOf("Savings"), "Rb. 12");
    EXPECT_EQ(Find("CashInHand").ChildCount(), 0) << "the notes that were given back are gone";
}

}  // namespace
}  // namespace Kelmor
