/*
 * Drives the conversation screen through whole screenplays and checks lines, portraits, choices,
 * backdrops and the order of callbacks. A test stages a screenplay, plays a title over a channel,
 * moves on with `Next`, and reads the panels or the notes in `calls`. Where a fade matters,
 * `HoldFades` comes before the request and keeps each fade's callback until `FinishFade` runs it,
 * so the test decides what happens while the screen is dark. Much of what is checked is timing: a
 * fade or a portrait that finishes late must not bring back a line that has been passed.
 */
#include "engine/conversation/ScriptMachine.h"
#include "engine/conversation/view/LinePanel.h"
#include "engine/localization/Localization.h"
#include "engine/reflect/Type.h"
#include "engine/render/CanvasGroup.h"
#include "engine/render/Renderer.h"
#include "engine/render/Sprite.h"
#include "engine/ui/widgets/Button.h"
#include "engine/ui/widgets/Toggle.h"
#include "kelmor/cutscene/CutsceneBaseEntry.h"
#include "kelmor/dialog_system/DialogManager.h"
#include "kelmor/dialog_system/DialogTest.h"
#include "kelmor/dialog_system/DialogUI.h"
#include "kelmor/dialog_system/actor/DialogActorController.h"
#include "orvex/channel/FadeEventChannelSO.h"

namespace Kelmor {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

// A backdrop that does nothing when played or finished, so tests see the handling of backdrops
// without any animation of their own.
class StillBackdrop : public CutsceneBaseEntry {
    void OnPlayCutscene() override {}
    void ForceFinishCutscene() override {}
};
// The templates below name StillBackdrop in YAML, so the type has to be known by that name.
ENGINE_REGISTER(StillBackdrop);

class ConversationTest : public DialogTest {
protected:
    void Play(const std::string& title, Engine::Callback<> then = {}) {
        Request("PlayConversationChannel", DialogData(title), then);
    }
    // The sprite in the request gives the conversation a background, and the start then waits for
    // a fade, unlike with `Play`.
    void PlayOnQuay(const std::string& title) {
        Request("PlayConversationChannel", DialogData(title, &Asset<Engine::Sprite>("backdrops/quay/view")));
    }
    static void Next() { Find<DialogUI>("Conversation").OnContinue(); }
    static std::string Line() { return Shown("Panels"); }
    static DialogActor& Portrait(const std::string& name) {
        return *Engine::Ref(Find<DialogActorController>("Portraits").GetDialogueActor(name));
    }

    /// From now on each fade waits for `FinishFade`.
    void HoldFades() {
        Asset<Orvex::FadeEventChannelSO>("FadeChannel")
            .OnEventRaised.Add([this](float, Engine::Color, Engine::Callback<> done) { fades.push_back(done); });
    }
    void FinishFade() {
        // Copied and taken off the list before the call, because the callback may ask for another
        // fade, and that adds to the same vector. `at` throws when no fade is waiting.
        const Engine::Callback<> done = fades.at(0);
        fades.erase(fades.begin());
        done();
    }

    // Callbacks of the held fades, oldest first.
    std::vector<Engine::Callback<>> fades;
};

// The runner and the balloons follow links by different rules, and a screenplay must mean the same to both.
TEST_F(ConversationTest, BothPlayersTakeTheSameWayThroughAScreenplay) {
    // Each pair is a screenplay and the letters that must be said. In the second, "if false"
    // passes over a and the else branch says b and c, so "bc". The last jumps round without a line
    // after a, and has to end there.
    const std::pair<std::string, std::string> cases[] = {
        {"if false\n Mara: a\nelif true\n Mara: b\nelse\n Mara: c\nMara: d", "bd"},
        {"if false\n Mara: a\nelse\n Mara: b\n Mara: c", "bc"},
        {"Mara: a\nif false\n Mara: b\n Mara: c", "a"},
        {"if true\n if false\n  Mara: a\n Mara: b\nMara: c", "bc"},
        {"{if false} Mara: a\n{if true} Mara: b\n{if false} Mara: c", "b"},
        {"if false\n Mara: a\n{if false} Mara: b\nMara: c", "c"},
        {"Mara: a\nif true\n -> END\nMara: b", "a"},
        {"-> on\nMara: a\n@ on\nMara: b\n-> END\nMara: c", "b"},
        {"if true\n ! MoneyVar.SetValue: 7\nMara: [var=MoneyVar]", "7"},
        {"Mara: a\n@ round\n-> round", "a"},
    };
    std::string screenplay;
    // The index serves as the title, so case 3 is staged as "== 3" and requested as "3".
    for (size_t i = 0; i < std::size(cases); ++i)
        screenplay += "== " + std::to_string(i) + "\n" + cases[i].first + "\n";
    Stage(screenplay);

    for (size_t i = 0; i < std::size(cases); ++i) {
        const auto& [body, lines] = cases[i];
        const std::string title = std::to_string(i);
        calls.clear();
        Request("BalloonDialogChannel", DialogData(title));
        // The balloons go on by themselves, so it is enough to watch them; the screen below is
        // moved on by hand until its runner stops.
        EXPECT_EQ(Watch("Spoken", 6), lines) << body;

        std::string said;
        for (Play(title); Engine::ConversationRunner::Of(Find<DialogUI>("Conversation")).IsActive(); Next())
            said += Line();
        RunSeconds(1);
        EXPECT_EQ(said, lines) << body;
        // A start and an end from each of the two players.
        EXPECT_EQ(calls.size(), 4u) << body;
    }
}

TEST_F(ConversationTest, FailingScriptsAndEndlessJumpsDoNotStopTheGame) {
    // The first script never ends and has to be cut off. The condition compares a variable that
    // was never set, which is an error and counts as false, so b is passed over. B does nothing
    // but jump to itself.
    Stage("== A\nMara: a\n ~ while true do end\n{if Unset > 1} Mara: b\nMara: c\n-> B\n== B\n-> B");
    Play("A");
    Next();
    EXPECT_EQ(Line(), "c");
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("'A', entry 1"), HasSubstr("'A', entry 2")));
    Next();
    RunSeconds(1);
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("goes round")));
    // B was entered by a link and not by a request, so it has no notes of its own, and A still
    // ends after the endless jump.
    EXPECT_THAT(calls, ElementsAre("+A", "-A"));
}

TEST_F(ConversationTest, EveryRequesterIsCalledBackAndOnlyWhatPlayedIsAnnounced) {
    Stage("== A\nMara: a\n== B\nMara: b\n== C\nMara: c");
    // The "!" notes show where the announcement falls: after the start and before the requester's
    // own callback.
    Asset<DialogEventChannelSO>("ConversationFinishedChannel").RegisterListener([this](const DialogData& data) {
        calls.push_back("!" + data.conversationId);
    });
    HoldFades();
    Play("A");
    PlayOnQuay("B");  // Cuts A short, and is itself overtaken while the screen darkens.
    Play("C");
    // The fade was B's, but C has taken over by now, so its end must leave c on the panel.
    FinishFade();
    EXPECT_EQ(Line(), "c");
    Play("Unknown");
    Play(" ");
    // B never got as far as playing: its requester is called back, but there is no "!B". The
    // unknown and the blank title are treated the same way.
    EXPECT_THAT(calls, ElementsAre("+A", "!A", "-A", "+B", "-B", "+C", "!C", "-C", "+Unknown", "-Unknown", "+ ", "- "));
    EXPECT_FALSE(Find("Blocker").IsActive());
}

TEST_F(ConversationTest, AChainedConversationKeepsItsPanelAndTheBlocker) {
    Stage("== A\nNarrator: a\n== B\nNarrator: b");
    HoldFades();
    // Each request is made from the callback of the one before, at the moment the screen would
    // otherwise close.
    Play("A", [this] { Play("B", [this] { PlayOnQuay("A"); }); });
    Next();
    RunSeconds(1);
    EXPECT_EQ(Line(), "b");
    // A full second has passed, so a box that had begun to close would show a lower alpha.
    EXPECT_EQ(Find<Engine::CanvasGroup>("Box").Alpha(), 1);

    Next();
    // The next conversation waits for its fade with no line up, and the blocker has to stay on
    // meanwhile. Its start is noted after the fade.
    EXPECT_TRUE(Find("Blocker").IsActive());
    EXPECT_EQ(calls.back(), "-B");
    FinishFade();
    EXPECT_EQ(calls.back(), "+A");
}

TEST_F(ConversationTest, QueuedRequestsPlayInTurn) {
    Stage("== A\nNarrator: a\n== B\nNarrator: b");
    // This channel queues instead of cutting short: B waits for A to end. The empty title between
    // them is called back without a start and does not hold up the queue.
    for (const char* title : {"A", "", "B"}) Request("ConversationChannel", DialogData(title));
    EXPECT_THAT(calls, ElementsAre("+A"));
    Next();
    EXPECT_THAT(calls, ElementsAre("+A", "-A", "-", "+B"));
}

TEST_F(ConversationTest, PortraitsLineUpAndCanChangeSidesInOneLine) {
    Stage(R"(== A
(Mara left, Joss right)
Pell (right, unnamed): a
Odo (right): b
Ines: c
Joss (leaves, left): d | D
)");
    const auto x = [](const char* name) { return Portrait(name).GetTransform().AnchoredPosition().x; };
    Play("A");
    EXPECT_EQ(Shown("RightPanel", "Name"), "???");
    Next();
    EXPECT_EQ(Shown("RightPanel", "Name"), "Odo Halden");
    // The speaker is the last sibling, and so is drawn in front of the others.
    EXPECT_EQ(Portrait("Odo").GetObject().SiblingIndex(), Find("Portraits").ChildCount() - 1);
    // Those on the right stand in order of arrival from the outside in: Joss, Pell, Odo. The
    // outermost places mirror each other, so Mara's x is the negative of Joss's.
    EXPECT_TRUE(x("Joss") > x("Pell") && x("Pell") > x("Odo") && x("Mara") == -x("Joss"));
    Next();
    EXPECT_EQ(Shown("LeftPanel"), "c");

    auto& localization = Engine::Service<Engine::Localization>();
    localization.SetLanguage(*localization.FindLanguage("Spanish"));
    Next();
    RunSeconds(1);
    EXPECT_EQ(Shown("LeftPanel"), "D");
    // With Joss gone from the right, Pell has moved out to the place opposite Mara. Joss left and
    // came in on the other side within one line, so he must still be on screen.
    EXPECT_EQ(x("Pell"), -x("Mara"));
    EXPECT_TRUE(Portrait("Joss").IsOnScreen());
}

TEST_F(ConversationTest, ALineThatWaitsForItsPortraitCountsAsTypingAndNeverComesLate) {
    Stage("== A\n(Mara left, Joss right)\nGault: a\n ~ Swap('Joss', 'Gault')\nMara: b");
    Play("A");
    // Gault is still fading in, so his line has not begun. The first FastForward brings it up
    // whole, as it would a line being typed, and the second moves on.
    EXPECT_EQ(Line(), "");
    Find<DialogUI>("Conversation").FastForward();
    EXPECT_EQ(Line(), "a");
    Find<DialogUI>("Conversation").FastForward();
    // Had the end of Gault's fade started his line after all, "a" would turn up here again.
    EXPECT_EQ(Watch("Panels", 1), "b");
}

// Gault's line is waved through while his portrait fades in; the end of that fade must not start Odo's line, whose
// portrait comes later.
TEST_F(ConversationTest, AnEarlierPortraitsFadeDoesNotStartTheNextLine) {
    Stage(
        "== A\n(Mara left, Joss right, Pell right)\nGault: a\n ~ Swap('Joss', 'Gault')\nOdo: b\n ~ Swap('Pell', "
        "'Odo')");
    Play("A");
    RunSeconds(0.1f);
    Find<DialogUI>("Conversation").FastForward();
    EXPECT_EQ(Line(), "a");
    Find<DialogUI>("Conversation").FastForward();
    // Long enough for Gault's fade to end while Odo's portrait is still on its way.
    RunSeconds(0.25f);
    EXPECT_EQ(Line(), "");
    EXPECT_TRUE(Find<DialogUI>("Conversation").FocusedPanel()->IsTyping());
    EXPECT_EQ(Watch("Panels", 1), "b");
}

TEST_F(ConversationTest, AnActorWithoutACharacterIsOnlyHeard) {
    Stage("actor Ghost {showName: maybe}\n== A\nGhost: boo");
    Play("A");
    EXPECT_EQ(Line(), "boo");
    EXPECT_FALSE(Portrait("Ghost").HasVisual());
    // One warning is for the `showName` value, the other for the missing character; neither keeps
    // the line from being shown.
    EXPECT_THAT(TakeWarnings(), ElementsAre(HasSubstr("neither true nor false"), HasSubstr("no character")));
}

TEST_F(ConversationTest, SkippingTwiceStillLeavesTheChoiceAndTheLastLine) {
    Stage("== A\nJoss: a\nJoss: b\nJoss: c\n* d\n* {if false} e\n* f\nJoss: g\nJoss: h");
    Play("A");
    auto& skip = Find<Engine::Button>("SkipLines");
    skip.Click();
    skip.Click();
    RunSeconds(3);
    // The false choice e is left out, so the two children are d and f, and Child(1) is f.
    ASSERT_EQ(Find("Choices").ChildCount(), 2);
    Find("Choices").Child(1).GetComponent<Engine::Button>()->Click();
    EXPECT_EQ(Watch("Panels", 0.4f), "f");

    skip.Click();
    EXPECT_EQ(Watch("Panels", 3), "gh");
    EXPECT_FALSE(DialogManager::IsSkippingDialogue() || skip.GetObject().IsActive());
    // Skipping stops at the last line without closing it, so no end has been noted.
    EXPECT_THAT(calls, ElementsAre("+A"));
}

TEST_F(ConversationTest, ACutsceneBackgroundHoldsTheLineThenCrossFadesAndGoesWithTheConversation) {
    AddFile("templates/still.yaml", "{name: Still, StillBackdrop: {}}");
    AddAssets("CutsceneSO: {Still: {assetName: title, cutscenePrefab: still}}");
    const std::string change = "\n ! ConversationBackgroundChannel.RaiseEvent: Still\n";
    // Each indented event belongs to the line above it, so b and c both change the backdrop.
    Stage("== A\nMara: a\nMara: b" + change + "Mara: c" + change);
    HoldFades();
    Play("A");
    Next();
    RunSeconds(2);
    Next();
    // Next was pressed while the screen was still darkening: b stays, and no backdrop is there
    // yet.
    EXPECT_EQ(Line(), "b");
    EXPECT_EQ(Find("MovingBackdrop").ChildCount(), 0);

    FinishFade();
    const Engine::Ref<Engine::Object> first = &Find("MovingBackdrop").Child(0);
    EXPECT_FALSE(Portrait("Mara").GetObject().IsActiveSelf());
    // The first callback put the backdrop up in the dark; this one ends the fade back.
    FinishFade();
    RunSeconds(3);
    EXPECT_EQ(Line(), "c");
    // The change at c went through without another FinishFade, and the first backdrop was
    // destroyed once the second had replaced it.
    EXPECT_FALSE(first);
    EXPECT_EQ(Find("MovingBackdrop").ChildCount(), 1);

    Next();
    RunSeconds(1);
    EXPECT_EQ(Find("MovingBackdrop").ChildCount(), 0);
    EXPECT_TRUE(Portrait("Mara").GetObject().IsActiveSelf());
}

TEST_F(ConversationTest, ACutsceneBackgroundForTheFirstLineComesWithoutAFade) {
    AddFile("templates/still.yaml", "{name: Still, StillBackdrop: {}}");
    AddAssets("CutsceneSO: {Still: {assetName: title, cutscenePrefab: still}}");
    Stage("== A\nMara: a\n ! ConversationBackgroundChannel.RaiseEvent: Still\nJoss: b");
    HoldFades();
    Play("A");
    EXPECT_EQ(Find("MovingBackdrop").ChildCount(), 1);
    // The backdrop is up as soon as the conversation starts, and no fade was asked for, then or
    // later.
    EXPECT_TRUE(fades.empty());
    EXPECT_EQ(Watch("Panels", 2), "ab");
    EXPECT_TRUE(fades.empty());
}

TEST_F(ConversationTest, ABackdropThatComesMidwayIsDecodedAsTheConversationStarts) {
    AddFile("templates/still.yaml", "{name: Still, StillBackdrop: {}}");
    AddAssets(
        "CutsceneSO: {Night: {assetName: title, cutscenePrefab: still, cutsceneDataList: [{image: "
        "backdrops/booth/night}]}}");
    Stage("== A\nMara: a\nMara: b\n ! ConversationBackgroundChannel.RaiseEvent: Night\nMara: c");
    auto& renderer = Engine::Service<Engine::Renderer>();
    renderer.Draw();  // The graphics device comes with the first picture.
    HoldFades();
    Play("A");
    renderer.Draw();
    // Counted after drawing the first line, well before Night is shown. If its picture were
    // decoded when the backdrop appears, the count at the end would be higher.
    const int started = renderer.DecodedPictures();

    Next();
    RunSeconds(2);
    Next();
    FinishFade();
    FinishFade();
    RunSeconds(1);
    EXPECT_EQ(Find("MovingBackdrop").ChildCount(), 1);
    renderer.Draw();
    EXPECT_EQ(renderer.DecodedPictures(), started);
}

}  // namespace
}  // namespace Kelmor
