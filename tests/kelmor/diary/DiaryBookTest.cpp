/*
 * Checks how the diary book lays out its pages, writes them out over time, and saves and restores
 * its records. The fixture defines small diaries on a page whose animation steps all last one
 * second, so samples taken at half seconds fall in the middle of a step. Tests show a list of
 * records, start the writing, turn pages or tap, and compare the open page indices or the text and
 * pictures seen so far. The last two go through JSON instead, where a record must be read first
 * and have its references loaded before it can be shown.
 */
#include "DiaryTest.h"
#include "engine/content/Json.h"
#include "engine/reflect/Type.h"
#include "engine/render/Image.h"
#include "engine/text/Text.h"

namespace Kelmor {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
namespace Player = Testing::Player;

class DiaryBookTest : public Testing::DiaryTest {
protected:
    // `paragraphIndex` counts from 0: in "aa\n\nbb", aa is paragraph 0 and bb is 1, so three
    // pictures belong to bb. Trailing has index 5, beyond the end of the text.
    DiaryBookTest() {
        // Every fade, pause and picture takes a second.
        AddFile("templates/timed.yaml", R"(
name: Page
DiaryPageUI:
  titleText: Title
  contentText: Body
  paragraphAnimationSettings: {fadeDuration: 1}
  lineAnimationSettings: {fadeDuration: 1}
  imageAnimationList:
    - {image: Before, paragraphIndex: 1, showOrder: BeforeText, animateDuration: 1}
    - {image: With, paragraphIndex: 1, showOrder: OnText, animateDuration: 1}
    - {image: After, paragraphIndex: 1, showOrder: AfterText, animateDuration: 1}
    - {image: Trailing, paragraphIndex: 5, animateDuration: 1}
children:
  - {name: Title, Text: {}}
  - {name: Body, size: [500, 500], Text: {}}
  - {name: Before, Image: {}}
  - {name: With, Image: {}}
  - {name: After, Image: {}}
  - {name: Trailing, Image: {}}
)");
        // The same page, but written line by line, for comparison with the paragraph mode.
        AddFile("templates/by-line.yaml", "{name: Page, template: timed, DiaryPageUI: {isAnimatePerLine: true}}");
        AddAssets(R"(
DiarySO:
  One: {like: BlankDiary, diaryPages: [&page [timed, ~, "aa\n\nbb"]]}
  Two: {like: BlankDiary, diaryPages: [*page, *page]}
  Five: {like: BlankDiary, diaryPages: [*page, *page, *page, *page, *page]}
  Lines: {like: BlankDiary, diaryPages: [[by-line, ~, "aa\nbb"]]}
)");
    }

    // The table is loaded the first time and the same book is used afterwards, so a second call
    // also checks that the earlier pages are replaced.
    void Show(const DiaryDataList& records) {
        if (!Engine::AllScenes().IsLoaded("test")) LoadScene("[{template: diary/table}]");
        Book().ShowDiary(records);
        RunFrames();
    }

    static std::vector<int> OpenPages() {
        std::vector<int> open;
        for (int index = 0; const auto& page : Book().GetPages()) {
            if (page->GetObject().IsActive()) open.push_back(index);
            ++index;
        }
        return open;
    }

    /// The letters that have begun to appear on a page, and then the pictures.
    static std::string Seen(int index) {
        // Line breaks are dropped and a picture counts as soon as its alpha is above 0, so bb with
        // two pictures begun reads "aabb Before With".
        const Engine::Object& page = Book().GetPages().at(index)->GetObject();
        std::string seen = page.FindChild("Body")->GetComponent<Engine::Text>()->PlainText();
        std::erase(seen, '\n');
        for (const Engine::Image* picture : page.GetComponentsInChildren<Engine::Image>()) {
            if (picture->Alpha() > 0) seen += " " + picture->GetObject().Name();
        }
        return seen;
    }

    /// What is seen of the first page in the middle of each second, until the writing ends.
    std::vector<std::string> WatchWriting() {
        std::vector<std::string> seen;
        Book().AnimateDiaryPage(nullptr);
        // The limit of 20 samples lets a writing that never ends fail the comparison instead of
        // hanging the test.
        for (RunSeconds(0.5f); Book().IsAnimating() && seen.size() < 20; RunSeconds(1)) seen.push_back(Seen(0));
        return seen;
    }

    static constexpr const char* WHOLE = "aabb Before With After Trailing";
};

TEST_F(DiaryBookTest, OpensAtTheNewestRecordAndAlwaysOnASpread) {
    Show({Record("Two"), nullptr, Record("One"), Record("Two")});
    // The missing record takes no page: Two has pages 0 and 1, One has 2, and the last Two has 3
    // and 4. The newest record starts at 3, a right-hand page, so the book opens at 2 and 3.
    EXPECT_THAT(OpenPages(), ElementsAre(2, 3));
    EXPECT_EQ(Book().GetPages()[3]->GetObject().Parent(), &Find("RightPages"));
    EXPECT_EQ(Book().GetLastPageIndex(), 4);

    Book().OpenPage(1);
    EXPECT_THAT(OpenPages(), ElementsAre(0, 1));
    EXPECT_FALSE(Find("PreviousPage").IsActive());
    // Five pages end at index 4, so 5 is out of range and the open spread stays.
    Book().OpenPage(5);
    EXPECT_THAT(OpenPages(), ElementsAre(0, 1));

    Show({Record("Two"), Record("Two"), std::make_shared<DiaryData>()});
    EXPECT_THAT(OpenPages(), ElementsAre(2, 3)) << "the last record's diary is gone";
    EXPECT_FALSE(Find("NextPage").IsActive());

    Show({});
    // With no pages the index is -2, not 0 or -1, so a caller cannot use it as a page without
    // checking.
    EXPECT_EQ(Book().GetLastPageIndex(), -2);
    EXPECT_EQ(Find("LeftPages").ChildCount(), 0);
}

TEST_F(DiaryBookTest, TurningBackFromTheFirstSpreadClosesABookThatCanBeClosed) {
    // Loads the table first, since the next call goes to the book directly in order to pass a
    // close callback.
    Show({});
    int closes = 0;
    Book().ShowDiary({Record("Two"), Record("Two")}, [&closes] { ++closes; });
    // The book opens at its first spread here, although the newer record begins at page 2.
    EXPECT_THAT(OpenPages(), ElementsAre(0, 1));
    Press("NextPage");
    Press("PreviousPage");
    // The first press back only returned from the second spread; the next one, on the first
    // spread, closes the book.
    EXPECT_EQ(closes, 0);
    Press("PreviousPage");
    EXPECT_EQ(closes, 1);
}

TEST_F(DiaryBookTest, PicturesComeWithTheirParagraphAndTrailOnlyInParagraphMode) {
    // Samples at 0.5 s, 1.5 s and so on. The second "aa" is the pause after the first fade; then
    // Before takes a second of its own, With comes up together with bb, and After follows the
    // text.
    std::vector<std::string> steps{
        "aa", "aa", "aa Before", "aabb Before With", "aabb Before With After", "aabb Before With After"};
    Show({Record("Lines")});
    EXPECT_EQ(WatchWriting(), steps);

    // In paragraph mode there is one more step, in which the picture with an index past the text
    // appears. In line mode the writing ended without it.
    steps.push_back(WHOLE);
    Show({Record("One")});
    EXPECT_EQ(WatchWriting(), steps);
}

TEST_F(DiaryBookTest, ATapSkipsOneFadeOrOnePauseWithThePicturesThatFollowIt) {
    Show({Record("One")});
    Book().AnimateDiaryPage(nullptr);
    // The tap ends the fade of aa early. The pause that follows still takes its time, so 0.3
    // seconds later bb has not begun.
    Player::Click(OnBook(300, 0));
    RunSeconds(0.3f);
    EXPECT_EQ(Find<Engine::Text>("Body").GetText(), "aa\n") << "the fade is over, and the pause is not";

    // This tap skips the rest of the pause and Before's own second with it: Before is there, and
    // bb and With have just begun.
    Player::Click(OnBook(300, 0));
    RunSeconds(0.2f);
    EXPECT_EQ(Seen(0), "aabb Before With");
    // With is 0.2 seconds into a fade of one second, so it was started by the tap and not
    // completed by it.
    EXPECT_LT(Find<Engine::Image>("With").Alpha(), 0.5f);
}

TEST_F(DiaryBookTest, TheWritingWaitsAtASpreadThatIsNotOpen) {
    Show({Record("Two"), Record("One"), Record("Two")});
    int finishes = 0;
    Book().AnimateDiaryPage([&finishes] { ++finishes; });
    // Page 2 belongs to an older record and is complete from the start, though it shares the
    // spread with page 3, where the newest record begins.
    EXPECT_EQ(Seen(2), WHOLE);
    EXPECT_EQ(Seen(3), "");

    Press("PreviousPage");
    // Longer than the writing of page 3 would take, to show that page 4 does not start while its
    // spread is closed.
    RunSeconds(9);
    Press("NextPage");
    EXPECT_EQ(Seen(3), WHOLE) << "a page that was left is complete";
    EXPECT_EQ(Seen(4), "");

    Press("NextPage");
    EXPECT_EQ(Seen(4), "aa");
    // A page takes about seven seconds: the two texts, the pauses and the pictures. After that the
    // callback must have come once, despite the turning back and forth.
    RunSeconds(8);
    EXPECT_EQ(finishes, 1);
    EXPECT_FALSE(Book().IsAnimating());
}

TEST_F(DiaryBookTest, JumpingToTheEndCompletesWhatItSkipsAndWritesTheLastSpread) {
    Show({Record("Five")});
    Book().AnimateDiaryPage(nullptr);
    Book().OpenLastPage();
    RunSeconds(0.5f);
    // The newest record covers pages 0 to 4. The jump passes over 3, which is completed, and the
    // writing goes on at 4.
    EXPECT_EQ(Seen(3), WHOLE);
    EXPECT_EQ(Seen(4), "aa");
}

TEST_F(DiaryBookTest, TheCheckFindsPagesThatWouldNotShowWhole) {
    AddFile("terms/test.yaml", R"(
Stray: {en: "Fine", es: "Uno\ny\notro"}
Long: {en: "aa\n\n\n\n\n\n\n\n\n\n\n\n\n\n\nbb", es: Corto}
)");
    AddAssets(R"(
DiarySO:
  Faulty: {like: BlankDiary, diaryPages: [[diary/page, ~, Stray], [diary/page, ~, Long], [diary/page-text, ~, ~, diary/ink/cat]]}
)");
    const std::vector<std::string> findings = CheckContent();
    // The Spanish of Stray has "y" alone on a line, and the blank lines in Long push its English
    // past the end of the page.
    for (const char* expected :
         {"'Stray' (es) has a line of one character", "'Long' (en) runs off", "more pictures", "is not a term"}) {
        EXPECT_THAT(findings, testing::Contains(HasSubstr(expected)));
    }
    // The check goes by language: the English of Stray and the Spanish of Long fit, and must not
    // be reported with the other half of their term.
    EXPECT_THAT(findings,
                testing::Each(testing::Not(testing::AnyOf(HasSubstr("'Stray' (en)"), HasSubstr("'Long' (es)")))));
}

TEST_F(DiaryBookTest, ARecordIsSavedAsItsDiaryAndItsStickersAndComesBackTurned) {
    Engine::AllScenes().Load("managers");
    RunFrames(3);
    DiaryDataList records{Record("BlankDiary"), Record("BlankDiary", {{0, "GullSticker"}})};
    DiaryDecorationData& gull = *records[1]->decorationSettingList[0].value;
    // The id is what goes into the file, so it has to be set before writing.
    gull.SetDecorationId();
    // 292.5 is exact in binary, so it prints without a tail of digits and the text can be compared
    // as a whole.
    gull.rotation = {0, 0, 292.5f};
    const std::string json = Engine::ToJson(Engine::Codec<DiaryDataList>::Write(records));
    EXPECT_EQ(json,
              R"([{"diaryId":"BlankDiary |(DiarySO)|","decorationSettingList":[]},)"
              R"({"diaryId":"BlankDiary |(DiarySO)|","decorationSettingList":[{"key":0,"value":{)"
              R"("decorationId":"GullSticker |(DiaryDecorationSO)|",)"
              R"("anchoredPosition":{"x":0.0,"y":0.0},"originalPivot":{"x":0.5,"y":0.5},)"
              R"("originalAnchorMax":{"x":0.5,"y":0.5},"originalAnchorMin":{"x":0.5,"y":0.5},)"
              R"("overrideSize":{"x":160.0,"y":160.0},"rotation":{"x":0.0,"y":0.0,"z":292.5},"userInputText":""}}]}])");

    // An earlier file kept only the angle about z.
    const std::string turn = R"({"x":0.0,"y":0.0,"z":292.5})";
    std::string earlier = json;
    // Puts a bare number where the object with x, y and z stood; the rest of the file stays the
    // same.
    earlier.replace(earlier.find(turn), turn.size(), "292.5");
    LoadScene("[{template: diary/table}]");
    for (const std::string& file : {json, earlier}) {
        DiaryDataList restored;
        Engine::Reader(nullptr, Engine::Reader::Mode::Stored).Read(restored, Engine::ParseJson(file, "save"));
        // The file holds ids in place of the diaries and stickers, so these have to be looked up
        // before the book can show the records.
        DiaryPages::LoadSOReferences(restored);
        Book().ShowDiary(restored);
        RunFrames();
        EXPECT_FLOAT_EQ(Find("GullSticker").GetTransform().WorldRotation(), 292.5f) << file;
    }
}

TEST_F(DiaryBookTest, ADamagedRecordLosesOnlyWhatIsDamaged) {
    Engine::AllScenes().Load("managers");
    RunFrames(3);
    DiaryDataList records;
    Engine::Reader(nullptr, Engine::Reader::Mode::Stored)
        .Read(records, Engine::ParseJson(R"([null,
        {"diaryId": "BlankDiary", "decorationSettingList": null},
        {"diaryId": "BlankDiary", "decorationSettingList": [null, {"key": 0, "value": null},
            {"key": 0, "value": {"decorationId": "TeaSticker", "anchoredPosition": {"x": 1e300, "y": 0}}},
            {"key": 0, "value": {"decorationId": "GullSticker", "userInputText": null}}]}])",
                                         "save"));
    DiaryPages::LoadSOReferences(records);
    // The null record is gone. The next one stays without stickers, its list being null, and the
    // last keeps Gull, whose null text does no harm.
    EXPECT_THAT(StickersOf(records), ElementsAre("", "Gull"));
    // 1e300 is beyond the range of a float, about 3.4e38. That sticker is dropped with a warning,
    // while the null values pass without one.
    EXPECT_THAT(TakeWarnings(), ElementsAre(HasSubstr("1e300")));
}

}  // namespace
}  // namespace Kelmor
