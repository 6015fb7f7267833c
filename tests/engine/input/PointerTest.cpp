/*
 * Plays pointer gestures against one small scene and compares the events its objects hear, in
 * order. The fixture loads the scene, Listen writes what an object hears into a shared log as
 * "Object.Action", and TakeHeard returns that log and empties it, so a check covers only what
 * happened since the one before. Gestures come through Player or as raw events, and handlers added
 * with On may change a gesture while it runs.
 */
#include <fmt/ranges.h>

#include "engine/input/Pointer.h"
#include "engine/input/PointerTrigger.h"
#include "engine/platform/Screen.h"
#include "engine/reflect/Enum.h"
#include "engine/ui/PointerTarget.h"
#include "engine/ui/widgets/Button.h"
#include "support/GameTest.h"
#include "support/Player.h"

namespace Engine {
namespace {

namespace Player = Testing::Player;
using enum PointerAction;

const Vec2 NOWHERE{5, 5};

class PointerTest : public Testing::GameTest {
protected:
    PointerTest() {
        // Positions count from the middle of the parent, so on screen the Tray covers x 760 to
        // 1160, the Note x 910 to 1010, the Till is centred on (960, 690) and the Wallet on (1560,
        // 540). The literal coordinates in the tests rest on these numbers.
        LoadScene(R"(
- {Camera: {}}
- {name: Cat, position: [0, -400], size: 100, HitArea: {}, PointerTrigger: {onClick: [Cover.SetActive: true]}}
- name: Desk
  Canvas: {}
  children:
    - name: Tray
      size: 400
      Image: {}
      PointerTrigger: {}
      children:
        - {name: Note, size: 100, Image: {}, PointerTrigger: {}}
        - {name: Till, position: [0, 150], size: 80, Image: {}, PointerTrigger: {}, Button: {}}
    - {name: Wallet, position: [600, 0], size: 100, Image: {}, PointerTrigger: {}}
    - {name: Cover, active: false, anchor: fill, Image: {}})");
    }

    static Event<PointerEvent&>& On(const char* name, PointerAction action) {
        return Find<PointerTrigger>(name).On(action);
    }
    void Listen(const char* name, std::initializer_list<PointerAction> actions) {
        for (const PointerAction action : actions) {
            // The name is captured as a pointer, so it must outlive the listener; the tests pass
            // string literals.
            On(name, action).Add([=, this](PointerEvent&) {
                heard.push_back(fmt::format("{}.{}", name, EnumName(action)));
            });
        }
    }
    std::string TakeHeard() { return fmt::to_string(fmt::join(std::exchange(heard, {}), " ")); }

    std::vector<std::string> heard;
};

TEST_F(PointerTest, HoverReachesAncestorsAndFollowsWhatMovesUnderARestingPointer) {
    Listen("Tray", {Enter, Exit});
    Listen("Note", {Enter, Exit});
    Player::MoveTo(Find("Note"));
    EXPECT_EQ(TakeHeard(), "Note.Enter Tray.Enter");
    // The Note now begins at x 1030 while the pointer rests at 960, still inside the Tray. No
    // pointer event is sent, so a frame has to run before the exit is noticed.
    Find("Note").GetTransform().SetAnchoredPosition({120, 0});
    RunFrames();
    EXPECT_EQ(TakeHeard(), "Note.Exit");
    Player::Send(MouseLeftWindow{});
    EXPECT_EQ(TakeHeard(), "Tray.Exit");
}

TEST_F(PointerTest, EachKindBubblesToItsNearestListenerAndAClickMustEndWhereItBegan) {
    Listen("Tray", {Down, Up, Click, Scroll});
    Listen("Note", {Click});
    Player::Click(Find("Note"));
    Player::Send(WheelTurned{{0, 1}});
    // The Note listens for clicks alone, so press and release climb to the Tray, while the click
    // stops at the Note and the Tray's own click listener stays silent.
    EXPECT_EQ(TakeHeard(), "Tray.Down Tray.Up Note.Click Tray.Scroll");
    Player::Drag(Find("Note"), NOWHERE);
    EXPECT_EQ(TakeHeard(), "Tray.Down Tray.Up");
}

TEST_F(PointerTest, CountsQuickClicksOfOneButtonOnOneObject) {
    std::vector<int> counts;
    On("Note", Click).Add([&](PointerEvent& event) { counts.push_back(event.clickCount); });
    Player::Click(Find("Note"));
    Player::Click(Find("Note"));
    Player::Click(Find("Note"), PointerButton::Right);
    RunSeconds(0.6f);
    Player::Click(Find("Note"));
    Player::Click(Find("Till"));
    Player::Click(Find("Note"));
    // Two quick left clicks count 1 and 2. The right click, the left click after the pause and the
    // Note's click after the Till's each start again at 1.
    EXPECT_THAT(counts, testing::ElementsAre(1, 2, 1, 1, 1));
}

TEST_F(PointerTest, ADragBeginsPastTheThresholdLosesNoMovementAndDropsOnWhatIsUnderIt) {
    Listen("Note", {Down, Up, Click, PotentialDrag, BeginDrag, Drag, EndDrag});
    Listen("Wallet", {Drop});
    Vec2 moved;
    On("Note", Drag).Add([&](PointerEvent& event) { moved += event.delta; });

    Player::Press({960, 540});
    // Six pixels are too few to begin a drag; the twelve reached by the next move are enough.
    Player::MoveTo({966, 540});
    EXPECT_EQ(TakeHeard(), "Note.Down Note.PotentialDrag");
    Player::MoveTo({972, 540});
    // Frames in which the pointer rests must add no further Drag.
    RunFrames(3);
    EXPECT_EQ(TakeHeard(), "Note.BeginDrag Note.Drag");
    Player::Release(Find("Wallet"));
    EXPECT_EQ(TakeHeard(), "Note.Drag Note.Up Wallet.Drop Note.EndDrag");
    // The first Drag brings 12 pixels and the release over the Wallet 588, so the stretch before
    // the threshold is not lost.
    EXPECT_EQ(moved, Vec2(600, 0));

    // The Note reaches to x 1010, so the release at 990 is still on it and counts as a click.
    Player::Drag({960, 540}, {990, 540});
    EXPECT_THAT(TakeHeard(), testing::EndsWith("Note.Up Note.Click Note.EndDrag")) << "its own drag spoils no click";
}

TEST_F(PointerTest, AnAncestorsDragEndsThePressWithoutAClick) {
    Listen("Tray", {BeginDrag});
    Listen("Note", {Down, Up, Click});
    // The release at 990 is over the Note, yet no click follows: once the Tray takes the drag, the
    // Note gets its Up at once and is out of the gesture.
    Player::Drag({960, 540}, {990, 540});
    EXPECT_EQ(TakeHeard(), "Note.Down Tray.BeginDrag Note.Up");
}

TEST_F(PointerTest, AHandlerMayHandTheGestureToAnotherObjectOrEndIt) {
    struct Case {
        PointerAction when;
        Object* heir;
        const char* expected;
        float distanceMoved;
    };
    // An heir named at PotentialDrag receives BeginDrag itself and all 24 pixels; one named during
    // BeginDrag gets only 12 of them. With no heir the gesture ends and nobody hears any more of
    // it, not even an Up.
    const Case cases[]{{PotentialDrag, &Find("Wallet"), "Wallet.BeginDrag Wallet.Up Wallet.EndDrag", 24},
                       {BeginDrag, &Find("Wallet"), "Wallet.Up Wallet.EndDrag", 12},
                       {PotentialDrag, nullptr, "", 0},
                       {BeginDrag, nullptr, "", 0}};
    Listen("Till", {Up, Click, Drag, EndDrag});
    Listen("Wallet", {Up, Click, BeginDrag, EndDrag});
    float moved = 0;
    On("Wallet", Drag).Add([&](PointerEvent& event) { moved += event.delta.x; });

    for (const Case& each : cases) {
        // The event carries the gesture's targets, and what the handler writes into them decides
        // who receives the rest.
        On("Till", each.when).Add([&](PointerEvent& event) { event.pressed = event.dragged = each.heir; });
        Player::Drag({960, 690}, {984, 690});
        EXPECT_EQ(TakeHeard(), each.expected);
        EXPECT_EQ(std::exchange(moved, 0), each.distanceMoved);
        EXPECT_EQ(Find<Button>("Till").ShownState(), ControlState::Hovered) << "it must not stay pressed";
        // Without this the handler would still act in the cases that follow. The listeners added
        // above are for other actions and stay.
        On("Till", each.when).Clear();
    }
}

TEST_F(PointerTest, ASentReleaseOrLostFocusEndsThePressWithoutAClick) {
    Listen("Note", {Up, Click});
    Player::Press(Find("Note"));
    Service<Pointer>().SendRelease(Find("Note"));
    EXPECT_EQ(TakeHeard(), "Note.Up");
    // The press has already been ended, so the real release must not give a second Up.
    Player::Release(Find("Note"));
    EXPECT_EQ(TakeHeard(), "");

    Player::Press(Find("Note"));
    Player::Send(FocusChanged{false});
    EXPECT_EQ(TakeHeard(), "Note.Up");
}

TEST_F(PointerTest, SurvivesAHandlerThatThrowsAndOneThatDestroysItsObject) {
    On("Note", Down).Add([](PointerEvent&) { throw std::runtime_error("torn"); });
    // The object vanishes in the middle of its own drag, so the remaining movement and the release
    // have to do without it.
    On("Note", BeginDrag).Add([](PointerEvent& event) { event.dragged->Destroy(); });
    Player::Drag(Find("Note"), NOWHERE);
    EXPECT_THAT(TakeErrors(), testing::ElementsAre(testing::HasSubstr("torn")));

    Listen("Wallet", {Click});
    Player::Click(Find("Wallet"));
    EXPECT_EQ(TakeHeard(), "Wallet.Click");
}

TEST_F(PointerTest, ReachesTheWorldUnlessTheInterfaceCoversIt) {
    Listen("Cat", {Click});
    const Vec2 cat = Player::Place(Find("Cat")).point;
    EXPECT_EQ(PointerTarget::At(cat).receiver, &Find("Cat"));
    Player::Click(cat);  // Its wired call shows the cover.
    Player::Click(cat);
    EXPECT_EQ(TakeHeard(), "Cat.Click");
    // The Cover has no PointerTrigger, but its image fills the screen: it is hit and takes no
    // events, and still keeps the second click from the Cat.
    EXPECT_EQ(PointerTarget::At(cat).hit, &Find("Cover"));
    EXPECT_FALSE(PointerTarget::At(cat).isInteractable);
}

TEST_F(PointerTest, AFingerHoversOnlyWhileItIsDown) {
    Service<Screen>().SetMobile(true);
    Listen("Note", {Enter, Exit, Down, Up, Click});
    // On a mobile screen neither movement without a touch nor the right button reaches the Note. A
    // tap brings its own Enter before the Down and its Exit after the Click.
    Player::MoveTo(Find("Note"));
    Player::Click(Find("Note"), PointerButton::Right);
    EXPECT_EQ(TakeHeard(), "");
    Player::Click(Find("Note"));
    EXPECT_EQ(TakeHeard(), "Note.Enter Note.Down Note.Up Note.Click Note.Exit");
}

}  // namespace
}  // namespace Engine
