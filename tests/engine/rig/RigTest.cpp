/*
 * Checks rigs from their YAML definition to the pixels. The fixture loads a doll with two bones
 * and a child object that follows its arm; the tests then change skins, play animations and run
 * frames, and look at the sprites shown, the place of the shoulder and the number of completions.
 * One test captures the screen to see a half-transparent rig. The last one uses a bare game
 * fixture and a definition full of mistakes, and expects each to be reported with its line.
 */
#include "engine/platform/Screen.h"
#include "engine/render/Atlas.h"
#include "engine/render/Renderer.h"
#include "engine/render/Sprite.h"
#include "engine/rig/Rig.h"
#include "engine/rig/RigDefinition.h"
#include "support/GameTest.h"

namespace Engine {
namespace {

using testing::HasSubstr;

// Joints are in the art's pixels with y down, taken from the origin: body [50, 70] becomes (0,
// -20) and arm [60, 40] becomes (10, 10). The order of the slots is the order of drawing, so the
// lids come last.
constexpr const char* ASSETS = R"(
RigDefinition:
  Doll:
    art: puppet/doll
    origin: [50, 50]
    bones: {body: [50, 70], arm: [60, 40, body]}
    slots: {body: body, arm: {bone: arm, tint: sleeve}, lids: {bone: body, show: none}}
    skin: Plain
    skins:
      default: {fill: [lids]}
      Plain: {fill: [body, arm], arm.clenched: fist}
      Blue: {include: [Plain], variant: blue, tint: {sleeve: "#000000"}, joints: {arm: [70, 40]}}
      Extra/Stump: {arm: none}
    animations:
      Lean: {ease: Linear, body.turn: {0: 0, 1: 90}, arm.move: {0: [0, 0], 1: [10, 0]}}
      Punch: {arm.show: {0: main, 0.5: clenched}, arm.alpha: {0: 1, 0.5: 0.25}}
      Reach: {arm.move: [100, 0]}
      Blink: {length: 1, lids.show: {0: none, 0.5: main}}
  BlinkingDoll: {like: Doll, ambient: [Blink]}
)";

class RigTest : public Testing::GameTest {
protected:
    // The assets come first, since the scene refers to Doll by name.
    RigTest() {
        AddAssets(ASSETS);
        LoadScene(R"(
- {name: Eye, Camera: {orthographicSize: 50}}
- name: Figure
  Rig: {definition: Doll}
  children: [{name: Ring, position: [5, 0], BoneFollower: {bone: arm}}])");
        rig = &Find<Rig>("Figure");
    }

    /// The sprites that show, back to front.
    std::string Shown() {
        std::string names;
        for (const RigFigure::Piece& piece : rig->Figure().Pieces()) {
            // The folder is cut off. For a name without a slash rfind gives npos, and npos + 1
            // wraps to 0, which keeps the name whole.
            names += (names.empty() ? "" : " ") + piece.sprite->Name().substr(piece.sprite->Name().rfind('/') + 1);
        }
        return names;
    }
    // Bone 1 is the arm, second in the doll's list, at (10, 10) while at rest.
    Vec2 Shoulder() { return rig->Figure().BoneToLocal(1).origin; }

    // A Ref, for one test destroys the rig and then checks that this has become empty.
    Ref<Rig> rig;
    int completions = 0;
};

TEST_F(RigTest, ComposesSkinsPictureByPicture) {
    EXPECT_EQ(Shown(), "body arm");
    RigSkin composed;
    // Extra/Stump is merged after Blue, because its missing arm has to win over the arm that Blue
    // includes from Plain.
    for (const char* name : {"Blue", "Extra/Stump"}) composed.Merge(*rig->Definition()->FindSkin(name));
    rig->SetSkin(composed);
    EXPECT_EQ(Shown(), "body@blue");
    // Blue moves the arm's joint to [70, 40], which is (20, 10) from the origin.
    EXPECT_EQ(Shoulder(), Vec2(20, 10));

    rig->Play("Punch", false);
    RunSeconds(1);
    // Stump removes just the arm's main picture. Once Punch switches to the clenched one at 0.5 s,
    // the fist that came with Plain shows.
    EXPECT_EQ(Shown(), "body@blue fist");
    // Black is Blue's tint for the sleeve, and 0.25 is the alpha that Punch ends with; the two
    // must combine.
    EXPECT_EQ(rig->Figure().Pieces()[1].color, BLACK.WithAlpha(0.25f));

    EXPECT_THROW(rig->SetSkin("Velvet"), std::invalid_argument);
    rig->Reinitialize();
    EXPECT_EQ(Shown(), "body arm");
    EXPECT_EQ(rig->CurrentAnimation(), nullptr);
}

TEST_F(RigTest, BonesCarryTheirChildrenAndFollowers) {
    EXPECT_TRUE(rig->HitTest({40, 10}));
    rig->Play("Lean", false);
    RunSeconds(2);
    // The shoulder is (20, 30) from the body's joint at (0, -20), and both have made a quarter turn.
    EXPECT_LT(glm::distance(Shoulder(), Vec2(-30, 0)), 0.001f);
    // A quarter turn takes (20, 30) to (-30, 20), and with the joint at (0, -20) that is (-30, 0).
    // The ring's own offset (5, 0) turns too, into (0, 5).
    EXPECT_LT(glm::distance(Find("Ring").GetTransform().LocalPosition(), Vec2(-30, 5)), 0.001f);
    EXPECT_NEAR(Find("Ring").GetTransform().LocalRotation(), 90, 0.001f);
    EXPECT_FALSE(rig->HitTest({40, 10}));
    // The same spot on the arm as before: (40, 10) was (30, 0) from the shoulder, which the turn
    // makes (0, 30).
    EXPECT_TRUE(rig->HitTest({-30, 30}));
}

TEST_F(RigTest, CompletesOnceOrInEveryRoundAtItsOwnPace) {
    rig->Play("Lean", false, [this] { ++completions; });
    // Lean lasts a second, or 60 frames, so it must not complete in the 59th.
    RunFrames(59);
    EXPECT_EQ(completions, 0);
    RunFrames();
    EXPECT_EQ(completions, 1);
    RunSeconds(2);
    EXPECT_EQ(completions, 1);

    rig->Play("Lean", true, [this] { ++completions; });
    rig->SetTimeScale(2);
    RunSeconds(1.5f);
    // At double speed 1.5 s hold three rounds, which with the first completion make 4.
    EXPECT_EQ(completions, 4);
    rig->SetFrozen(true);
    RunSeconds(2);
    EXPECT_EQ(completions, 4);
}

TEST_F(RigTest, ACompletionMayReinitialiseReplayAndDestroyItsRig) {
    // Play replaces this callback while it is still running, and the line after it still reads the
    // captured this, so the rig has to keep the callback alive until it returns. The outer one
    // adds 1 and the inner one 10; any further round would spoil the 11.
    rig->Play("Punch", true, [this] {
        rig->Reinitialize();
        rig->Play("Punch", true, [this] {
            rig->SetDefinition(nullptr);
            rig->GetObject().Destroy();
            completions += 10;
        });
        ++completions;
    });
    RunSeconds(3);
    EXPECT_EQ(completions, 11);
    EXPECT_FALSE(rig);
}

// Reach is a still pose that puts the shoulder at 10 + 100. Since the rest pose has been on
// screen, the rig glides there.
TEST_F(RigTest, CrossFadesOnlyFromAPoseThatWasSeen) {
    rig->Play("Reach", false);
    EXPECT_FLOAT_EQ(Shoulder().x, 10);
    RunFrames(4);
    EXPECT_THAT(Shoulder().x, testing::AllOf(testing::Gt(30), testing::Lt(90)));
    RunSeconds(0.2f);
    EXPECT_FLOAT_EQ(Shoulder().x, 110);

    // Switched off before it stops, the rig has no visible pose to fade from, so it must be back
    // at 10 at once.
    rig->GetObject().SetActive(false);
    rig->Stop();
    rig->GetObject().SetActive(true);
    EXPECT_FLOAT_EQ(Shoulder().x, 10);
}

TEST_F(RigTest, BlinksThroughSkinsAndAnimationsButNotWhileFrozen) {
    rig->SetDefinition(&Asset<RigDefinition>("BlinkingDoll"));
    rig->Play("Lean", true);
    int shutFrames = 0;
    for (int frame = 0; frame < 60; ++frame) {
        // Setting the skin in each frame must not start the blink again; otherwise the lids would
        // not reach their picture at 0.5 s.
        rig->SetSkin("Blue");
        RunFrames();
        shutFrames += Shown().ends_with("lids") ? 1 : 0;
        rig->SetFrozen(true);
        ASSERT_EQ(Shown(), "body@blue arm");
        rig->SetFrozen(false);
    }
    // The lids are shut for the second half of a blink of 60 frames; the 1 allows for the frame on
    // the border.
    EXPECT_NEAR(shutFrames, 30, 1);
}

TEST_F(RigTest, FadesAsOnePicture) {
    Service<Screen>().SetResolution({100, 100});
    // The second time, the texture that it is drawn into has been freed while nothing faded.
    for (int time = 0; time < 2; ++time) {
        rig->SetAlpha(0.5f);
        const Bitmap picture = Service<Renderer>().Capture();
        const Pixel armOverBody = picture.At(62, 40), armAlone = picture.At(85, 40), body = picture.At(62, 60);
        // If each sprite faded by itself, the body would shine through the arm and the two pixels
        // would differ.
        EXPECT_EQ(armOverBody, armAlone);
        EXPECT_NEAR(armAlone.g, 128, 2);
        EXPECT_NEAR(body.r, 128, 2);
        EXPECT_EQ(picture.At(85, 60).g, 0);

        rig->SetAlpha(1);
        // Drawn with nothing faded, so that the texture is out of use when the pages are released
        // and the next round has to make it again.
        Service<Renderer>().Capture();
        Atlas::ReleaseUnusedPages();  // As a scene is left.
    }
}

using RigCheckTest = Testing::GameTest;

TEST_F(RigCheckTest, FindsEachMistakeOnItsLine) {
    AddFile("rigs/broken.yaml", R"(RigDefinition:
  Broken:
    art: puppet/doll
    origin: [0, 0]
    bones: {body: [0, 0], arm: [0, 0, elbow]}
    slots: {body: body, hat: head}
    skin: Naked
    skins:
      A: {include: [B], body: cape}
      B: {include: [A], tail: arm}
    ambient: [Hum]
    animations:
      Nod: {neck.turn: 1, body.show: open})");
    AddFile("scenes/broken.yaml", R"(
- Rig: {definition: Broken, skin: C, animation: Jig}
  children: [BoneFollower: {bone: toe}])");
    EXPECT_THAT(CheckContent(),
                testing::UnorderedElementsAre(
                    HasSubstr(":5: unknown bone 'elbow'"), HasSubstr(":6: unknown bone 'head'"),
                    HasSubstr(":7: unknown skin 'Naked'"), HasSubstr(":9: unknown Sprite 'puppet/doll/cape'"),
                    HasSubstr(":10: the skin 'A' includes itself"), HasSubstr(":10: unknown slot 'tail'"),
                    HasSubstr(":11: unknown animation 'Hum'"), HasSubstr(":13: unknown bone 'neck'"),
                    HasSubstr(":13: no skin has the picture 'body.open'"), HasSubstr(":2: Broken has no skin 'C'"),
                    HasSubstr(":2: Broken has no animation 'Jig'"), HasSubstr(":3: Broken has no bone 'toe'")));
}

}  // namespace
}  // namespace Engine
