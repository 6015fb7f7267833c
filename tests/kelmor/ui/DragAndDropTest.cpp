/*
 * Plays drags with a simulated pointer on a card and two overlapping slots. The handle and slot
 * classes add their events to one shared text, so a single comparison checks both what happened
 * and in which order. A drag goes through press, move and release, and the slots under the card
 * light their glow objects on the way.
 */
#include <fmt/format.h>

#include "engine/platform/Screen.h"
#include "engine/reflect/Type.h"
#include "engine/scene/Transform.h"
#include "kelmor/ui/drag/DragBehaviour.h"
#include "support/GameTest.h"
#include "support/Player.h"

namespace Kelmor {
namespace {

namespace Player = Testing::Player;
using Engine::Vec2;

// Shared by the handle, the slots and the tests, as the components are created by the scene and
// cannot be handed a list. It outlives a test, so the fixture empties it.
std::string heard;

class CardHandle : public DragBehaviour<std::string> {
public:
    using DragBehaviour::ParentEntryTransform;

private:
    void OnCreated() override {
        // The base class sets itself up first; the entry and the listeners are added to that. The
        // entry is the value that the slots receive on a drop.
        DragBehaviour::OnCreated();
        SetEntry("card");
        RegisterOnDropListener([] { heard += "dropped; "; });
        RegisterOnInvalidDropListener([](Vec2 from) { heard += fmt::format("back to {},{}; ", from.x, from.y); });
    }
};

class CardSlot : public DropArea<std::string> {
    void OnCreated() override {
        DropArea::OnCreated();
        const std::string name = GetObject().Name();
        // The name is copied into each listener, so that the text tells which slot was meant.
        RegisterOnDropListener({this, [name](const std::string& entry) { heard += name + " has " + entry + "; "; }});
        RegisterOnPickUpListener({this, [name](const std::string& entry) { heard += name + " lost " + entry + "; "; }});
    }
};

// Registration lets the scene text below name these classes as components.
ENGINE_REGISTER(CardHandle);
ENGINE_REGISTER(CardSlot);

class DragAndDropTest : public Testing::GameTest {
protected:
    DragAndDropTest() {
        // Emptied before the scene is loaded, so that nothing from an earlier test remains.
        heard.clear();
        Engine::Service<Engine::Screen>().SetResolution({1920, 1080});
        // Two units to a pixel, and no drag area: the whole canvas bounds the card.
        LoadScene(R"(
- name: Screen
  Canvas: {}
  CanvasScaler: {referenceResolution: [960, 540]}
  children:
    - {name: Back, position: [200, 0], size: 200, Image: {}, CardSlot: {activeOnHoveredObjects: [BackGlow]}}
    - {name: Front, position: [200, 0], size: 100, Image: {}, CardSlot: {activeOnHoveredObjects: [FrontGlow]}}
    - {name: BackGlow}
    - {name: FrontGlow}
    - name: Card
      position: [-200, 0]
      size: 40
      children: [{name: Grip, anchor: fill, Image: {}, CardHandle: {}}])");
    }

    static Vec2 CardPlace() { return Find("Card").GetTransform().AnchoredPosition(); }
    static Vec2 ScreenPoint(const char* name) { return Player::Place(Find(name)).point; }
    static bool IsLit(const char* glow) { return Find(glow).IsActive(); }
};

TEST_F(DragAndDropTest, OnlyThePrimaryButtonCarriesTheCard) {
    Player::Drag(Find("Grip"), Find("Front"), Engine::PointerButton::Right);
    EXPECT_EQ(CardPlace(), Vec2(-200, 0));
    EXPECT_EQ(heard, "");
}

TEST_F(DragAndDropTest, TheCardFollowsThePointerInCanvasUnitsAndStopsAtTheCanvasEdge) {
    const Vec2 start = ScreenPoint("Grip");
    Player::Press(start);
    // The first move gets the drag going, and the measurement starts after it. The remaining 100
    // pixels are 50 canvas units.
    Player::MoveTo(start + Vec2(20, 0));
    const Vec2 before = CardPlace();
    Player::MoveTo(start + Vec2(120, 0));
    EXPECT_EQ(CardPlace() - before, Vec2(50, 0));

    Player::MoveTo(Vec2(-500, 5000));
    // The canvas reaches 480 and 270 units from its centre, and the card 20 from its own. The grip
    // alone is held, but the whole card is kept inside.
    EXPECT_EQ(CardPlace(), Vec2(-480 + 20, 270 - 20)) << "its corner on the canvas's corner";
    Player::Release(Vec2(-500, 5000));
}

TEST_F(DragAndDropTest, EveryAreaUnderTheCardTakesItFrontMostFirstAndHearsItLeave) {
    Player::Press(Find("Grip"));
    Player::MoveTo(Find("Front"));
    EXPECT_TRUE(IsLit("FrontGlow") && IsLit("BackGlow"));
    Player::Release(Find("Front"));
    // The slots share a centre, and Front comes later in the scene, so it lies on top and is told
    // first. The handle's own drop event follows when both have taken the card.
    EXPECT_EQ(heard, "Front has card; Back has card; dropped; ");
    EXPECT_FALSE(IsLit("FrontGlow") || IsLit("BackGlow"));
    EXPECT_EQ(Find<CardHandle>("Grip").ParentEntryTransform(), &Find("Front").GetTransform());

    heard.clear();
    // Taken after the drop, because an invalid drop reports the place where the card was last
    // picked up.
    const Vec2 pickedUpAt = Find("Card").GetTransform().WorldPosition();
    Player::Press(Find("Grip"));
    // This point is well to the left of both slots: the larger one covers 1160 to 1560 pixels
    // across. The slots hear of the loss during the move, before the button is released.
    Player::MoveTo(Vec2(300, 300));
    EXPECT_EQ(heard, "Front lost card; Back lost card; ");
    Player::Release(Vec2(300, 300));
    EXPECT_EQ(heard, fmt::format("Front lost card; Back lost card; back to {},{}; ", pickedUpAt.x, pickedUpAt.y));
    EXPECT_EQ(Find<CardHandle>("Grip").ParentEntryTransform(), &Find("Front").GetTransform()) << "kept";
}

TEST_F(DragAndDropTest, SwitchingTheHandleOffPutsOutWhatItLit) {
    Player::Press(Find("Grip"));
    Player::MoveTo(Find("Front"));
    // No release follows, so switching off has to end the hover by itself; otherwise the glows
    // would stay lit.
    Find<CardHandle>("Grip").SetEnabled(false);
    EXPECT_FALSE(IsLit("FrontGlow") || IsLit("BackGlow"));
}

}  // namespace
}  // namespace Kelmor
