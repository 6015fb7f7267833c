/*
 * Checks how single stickers and notes behave between the tray and an open book: what is offered,
 * where a drop ends up, how each kind turns, and when a note is edited. OpenTray builds the common
 * starting point, a two-page spread with an earlier record on the left and a blank one on the
 * right. Tests then move the pointer and compare transforms, parents and the pages' own records.
 * Simulated time matters throughout, because flights and turns take several frames and click pairs
 * depend on their spacing.
 */
#include "DiaryTest.h"
#include "engine/text/Text.h"
#include "engine/ui/widgets/InputField.h"
#include "kelmor/diary/sticker/DecorationWindow.h"

namespace Kelmor {
namespace {

using Engine::PointerButton;
using Engine::Vec2;
using testing::ElementsAre;
namespace Player = Testing::Player;

class StickerTest : public Testing::DiaryTest {
protected:
    /// The tray open beside a page of yesterday's with a bridge on it, and a blank one.
    void OpenTray(int day = 2) {
        Engine::AllScenes().Load("managers");
        RunFrames(3);
        LoadScene("[{template: diary/table}]");
        const DiaryDataList records{Record("BlankDiary", {{0, "BridgeSticker"}, {1, "HeartSticker"}}),
                                    Record("BlankDiary")};
        Book().ShowDiary(records);
        // The stickers already used in the records are passed along with the day, so that the tray
        // can leave them out.
        Tray().SetAvailableDecoration(day, DiaryPages::UsedDecorations(records));
        Tray().OpenWindow(nullptr);
        RunSeconds(1);
    }

    static DecorationWindow& Tray() { return Find<DecorationWindow>("Tray"); }
    static Engine::Transform& Rect(std::string_view sticker) { return Find(sticker).GetTransform(); }
    static Engine::InputField& NoteField() { return Find<Engine::InputField>("StickyNote/Field"); }
    // Wraps the page's live record in a list of one to reuse StickersOf. An index beyond the last
    // page throws, because of at().
    static std::string StickersOnPage(int index) {
        return StickersOf({Book().GetPages().at(index)->GetData()}).front();
    }
};

TEST_F(StickerTest, TheTrayOffersWhatIsUnlockedAndUnused) {
    OpenTray(4);
    std::vector<std::string> offered;
    for (const auto& sticker : Find("Stickers").Children()) offered.push_back(sticker->Name());
    // Neither Bridge nor Heart appears, as both are on the first record. ElementsAre also fixes
    // the order, with the note pad in front.
    EXPECT_THAT(offered, ElementsAre("NotePad", "GullSticker", "TeaSticker", "EelSticker", "VanSticker", "CatSticker"));
}

TEST_F(StickerTest, AStickerOfAnEarlierDayIsStuckOnItsOwnPage) {
    OpenTray();
    EXPECT_EQ(StickersOnPage(0), "Bridge");
    // The drop point is on the right page, yet the sticker's record stays that of page 0.
    Carry("BridgeSticker", OnBook(300, 0));
    EXPECT_EQ(StickersOnPage(0), "Bridge");
    EXPECT_EQ(StickersOnPage(1), "");
}

TEST_F(StickerTest, DroppedOverNothingItFliesHomeEvenWhenCaughtOnTheWay) {
    OpenTray();
    Carry("GullSticker", OnBook(300, 0));
    Player::Drag(Find("GullSticker"), OnBook(-800, 0));
    // One frame is enough to take the sticker off its page while it is still in flight.
    RunFrames(1);
    EXPECT_EQ(StickersOnPage(1), "");
    // Pressing in mid-flight must stop the flight. The position is compared again 0.4 seconds
    // later, longer than the flight home gets below.
    Player::Press(Find("GullSticker"));
    const Vec2 caught = Rect("GullSticker").WorldPosition();
    RunSeconds(0.4f);
    EXPECT_EQ(Rect("GullSticker").WorldPosition(), caught);

    Player::MoveTo(OnBook(-780, 200));
    // Released over nothing a second time, it returns to its place at (300, 0) on the page, not to
    // the point where it was caught.
    Player::Release(OnBook(-780, 200));
    RunSeconds(0.3f);
    EXPECT_EQ(StickersOnPage(1), "Gull");
    EXPECT_LT(glm::distance(Rect("GullSticker").WorldPosition(), OnBook(300, 0)), 0.1f);
}

TEST_F(StickerTest, FirstPressedOverNoAreaItBelongsWhereItWasMade) {
    OpenTray();
    // Moved by code rather than dragged, so its first press happens outside any drop area. Home
    // then falls back to the tray's list.
    Rect("GullSticker").SetWorldPosition(OnBook(-720, 300));
    Press("GullSticker");
    EXPECT_EQ(Find("GullSticker").Parent(), &Find("Stickers"));
}

TEST_F(StickerTest, EachKindTurnsInItsOwnWay) {
    OpenTray();
    Carry("TeaSticker", OnBook(150, 250));
    // Press waits half a second after its click, which keeps these two from counting as a double
    // click. Click followed by Press below has no such gap.
    Press("TeaSticker");
    Press("TeaSticker");
    EXPECT_EQ(Rect("TeaSticker").WorldRotation(), 0) << "two slow clicks";
    Player::Click(Find("TeaSticker"));
    Press("TeaSticker");
    Player::Click(Find("TeaSticker"), PointerButton::Right);
    EXPECT_FLOAT_EQ(Rect("TeaSticker").WorldRotation(), 270);

    Carry("GullSticker", OnBook(300, 0));
    EXPECT_FALSE(Find("TeaSticker/Knob").IsActive());
    // The pointer ends straight to the left of the sticker, a direction of 180 degrees. The result
    // is 90, so the sticker's top faces the pointer.
    Player::Drag(Find("GullSticker"), OnBook(100, 0), PointerButton::Right);
    EXPECT_NEAR(Rect("GullSticker").WorldRotation(), 90, 0.1f);
    EXPECT_TRUE(Find("GullSticker/Knob").IsActive());
    Player::Click(OnBook(-300, 300));
    EXPECT_FALSE(Find("GullSticker/Knob").IsActive());

    Carry("EelSticker", OnBook(300, -250));
    // The eel takes the pointer's direction itself: straight down is 270. It turns gradually from
    // 0 back through 360, a path of 90 degrees instead of 270, so after three frames it is between
    // 300 and 355.
    Player::Press(Find("EelSticker"), PointerButton::Right);
    Player::MoveTo(OnBook(300, -400));
    RunFrames(3);
    EXPECT_THAT(Rect("EelSticker").WorldRotation(), testing::AllOf(testing::Gt(300), testing::Lt(355)))
        << "the shorter way";
    RunSeconds(2);
    EXPECT_NEAR(Rect("EelSticker").WorldRotation(), 270, 0.5f);
}

TEST_F(StickerTest, ANoteGrowsFromItsCornerAndIsPushedBackOntoItsPage) {
    OpenTray();
    Carry("NotePad", OnBook(250, 100));
    ASSERT_TRUE(NoteField().IsEditing());
    const Vec2 corner = Rect("StickyNote").WorldPosition();
    // Spaces alone neither put the note on the record nor enlarge it beyond 300 by 84.
    Player::Type("   ");
    EXPECT_EQ(StickersOnPage(1), "") << "it is blank";
    EXPECT_EQ(Rect("StickyNote").Size(), Vec2(300, 84));

    Player::Type("Buy coal, feed the cat, and ask Pell what he meant by Thursday.");
    EXPECT_EQ(Rect("StickyNote").Size().x, 560);
    EXPECT_GT(Rect("StickyNote").Size().y, 100);
    // The position is that of a fixed corner, so growing in width and height must not move it. The
    // shift back onto the page comes when editing ends.
    EXPECT_EQ(Rect("StickyNote").WorldPosition(), corner);

    Player::Tap(Engine::Key::Escape);
    // The left edge plus the width of 560 meets the page's outer edge, 640 from the spine.
    EXPECT_NEAR(Rect("StickyNote").WorldPosition().x + 560, OnBook(640, 0).x, 0.1f);
    // The full name is expected because StickersOf cuts at "Sticker", which "StickyNote" does not
    // contain.
    EXPECT_EQ(StickersOnPage(1), "StickyNote");

    Carry("StickyNote", OnBook(330, -100));
    EXPECT_FALSE(NoteField().IsEditing()) << "it was moved";
    Press("StickyNote");
    EXPECT_TRUE(NoteField().IsEditing());
}

TEST_F(StickerTest, NotesInARowAskForDifferentThingsAndANoteWithNoPromptsAsksForNothing) {
    AddFile("templates/bare-note.yaml",
            "{name: Note, template: diary/note, TextDecorationEntry: {randomPlaceholderTextPool: []}}");
    AddAssets("DiaryDecorationSO: {BareNote: {prefab: bare-note, showInDecorationWindow: false}}");
    OpenTray();
    // Creates a new entry on every call and returns the prompt it was given. Neighbours are
    // compared, so a prompt may come back after another one has been used.
    const auto prompt = [](const char* kind) {
        return Tray()
            .CreateEntry(Asset<DiaryDecorationSO>(kind))
            .GetObject()
            .FindChild("Field/Prompt")
            ->GetComponent<Engine::Text>()
            ->GetText();
    };
    std::string previous = prompt("StickyNote");
    for (int note = 0; note < 6; ++note) {
        const std::string next = prompt("StickyNote");
        EXPECT_NE(next, previous);
        previous = next;
    }
    EXPECT_EQ(prompt("BareNote"), "");
}

TEST_F(StickerTest, ANoteDroppedOverNothingIsNotEdited) {
    OpenTray();
    // The pad still produces a note when dropped outside the book, but the note goes to the tray's
    // list without opening its field.
    Carry("NotePad", OnBook(-790, -480));
    EXPECT_FALSE(NoteField().IsEditing());
    EXPECT_EQ(Find("StickyNote").Parent(), &Find("Stickers"));
}

}  // namespace
}  // namespace Kelmor
