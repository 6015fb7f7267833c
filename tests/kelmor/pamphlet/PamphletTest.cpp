/*
 * Drags flyers between their stacks, the change tray and the driver, then ends visits with
 * PrintKey or DenyKey to see which flyers count and when the outcome is reported. The fixture
 * leaves two stacks and a paying driver on the desk. After presses a key, lets the desk settle and
 * returns the outcome noted, which is empty while something still holds it back.
 */
#include "engine/scene/Transform.h"
#include "kelmor/cashier/CashWindow.h"
#include "kelmor/gameplay/visit/PaymentData.h"
#include "kelmor/pamphlet/PamphletContainer.h"
#include "kelmor/pamphlet/PamphletSO.h"
#include "kelmor/pamphlet/PamphletUI.h"
#include "kelmor/pamphlet/PamphletUIHolder.h"
#include "orvex/utility/variable/IntVariableSO.h"
#include "support/DeskTest.h"

namespace Kelmor {
namespace {

class PamphletTest : public Testing::DeskTest {
protected:
    PamphletTest() {
        LoadDesk();
        Window().SpawnPamphletOnChangeCashPanel(
            {&Asset<PamphletSO>("AuthorityFlyer"), &Asset<PamphletSO>("ProtestFlyer")});
        Serve({20, 5});
    }

    static size_t FlyerCount() {
        return Find("CashWindow").GetComponentsInChildren<PamphletUI>(Engine::Search::IncludeInactive).size();
    }
    static int Counted(std::string_view side) {
        return Asset<Orvex::IntVariableSO>(std::string(side) + "FlyerDailyVar").GetIntValue();
    }
    std::string After(std::string_view key) {
        Click(key);
        Settle();
        return TakeNotes();
    }
};

TEST_F(PamphletTest, OnlyAFlyerThatTheDriverTakesCounts) {
    Drag("AuthorityStack", "ChangeTray");
    Drag("ProtestStack", "ChangeTray");
    // The tray holds one flyer at a time, so the second stack's flyer is not added.
    EXPECT_EQ(FlyerCount(), 1u);
    EXPECT_EQ(After("PrintKey"), "accepted");

    Serve({20, 5});
    visit->canReceivePamphlet = PamphletType::Gov;
    Drag("ProtestStack", "ChangeTray");
    EXPECT_EQ(After("PrintKey"), "accepted");
    // A driver who takes just the other kind still gets through: the visit is accepted, the flyer
    // is marked for rejection and its counter stays at 0.
    EXPECT_TRUE(visit->needRejectPamphlet);

    Serve({20, 5});
    Drag("ProtestStack", "ChangeTray");
    EXPECT_EQ(After("DenyKey"), "denied");
    EXPECT_EQ(Counted("Government"), 1);
    EXPECT_EQ(Counted("Demonstrant"), 0);
    EXPECT_EQ(FlyerCount(), 0u);
}

TEST_F(PamphletTest, ItOpensOffTheDeskAndAnywhereElseButTheTrayGoesBackToItsStack) {
    Drag("AuthorityStack", "ProtestStack");
    Settle();
    EXPECT_EQ(FlyerCount(), 0u);

    Drag("AuthorityStack", "ChangeTray");
    // Moving the flyer to PaymentTray leaves it as the outcome pamphlet; dropping it on the driver
    // withdraws it and opens it at reading size.
    Drag("AuthorityFlyer", "PaymentTray");
    Settle();
    EXPECT_TRUE(Window().GetOutcomePamphlet());
    Drag("AuthorityFlyer", "Driver");
    EXPECT_FALSE(Window().GetOutcomePamphlet());
    EXPECT_EQ(Find("AuthorityFlyer").GetTransform().Size(), Engine::Vec2(420, 560));

    After("PutBack");
    EXPECT_TRUE(IsUnlocked("ProtestStack"));
}

TEST_F(PamphletTest, TheOutcomeOutlivesAFlyerThatWasJustPutBack) {
    Drag("AuthorityStack", "Driver");
    // Nothing settles between the two clicks, so the visit is refused while the flyer is still on
    // its way back.
    Click("PutBack");
    EXPECT_EQ(After("DenyKey"), "denied");
}

TEST_F(PamphletTest, TheOutcomeWaitsForTheLastOfSeveralStacks) {
    std::vector<Engine::Callback<>> arrivals;
    auto& waiting = Find<PamphletContainer>("FlyerStacks").onAnyPamphletHolderFromDriver;
    // Each handler keeps its callback instead of calling it, which stands for a stack still on its
    // way. One arrival leaves the outcome empty and the second releases it.
    for (int stack = 0; stack < 2; ++stack) waiting.Add([&](Engine::Callback<> arrive) { arrivals.push_back(arrive); });

    EXPECT_EQ(After("PrintKey"), "");
    for (const char* outcome : {"", "accepted"}) {
        arrivals.back()();
        Settle();
        EXPECT_EQ(TakeNotes(), outcome);
    }
}

TEST_F(PamphletTest, AStackStillAwaitedWhenTheDayEndsIsNotAwaitedTheNextDay) {
    // This handler never calls back. Clearing the panel has to drop the wait as well as the
    // stacks, or the next PrintKey would report nothing.
    Find<PamphletContainer>("FlyerStacks").onAnyPamphletHolderFromDriver.Add([](const Engine::Callback<>&) {});
    Window().ClearPamphletOnChangeCashPanel();
    Window().SpawnPamphletOnChangeCashPanel({&Asset<PamphletSO>("AuthorityFlyer")});
    Settle();
    EXPECT_EQ(After("PrintKey"), "accepted");
}

TEST_F(PamphletTest, AStackThatIsAskedForWhileTheDeskIsShutGoesToTheNextDriverWhoPays) {
    After("PrintKey");
    // No driver is paying at this point, so the request is kept: the stack stays on the desk until
    // Serve brings the next one.
    Find<PamphletUIHolder>("ProtestStack").TryTriggerSendBackHolder();
    EXPECT_TRUE(Find("ProtestStack").IsActiveSelf());
    Serve({20, 5});
    EXPECT_FALSE(Find("ProtestStack").IsActiveSelf());
}

}  // namespace
}  // namespace Kelmor
