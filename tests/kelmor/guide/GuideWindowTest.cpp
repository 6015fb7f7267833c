/*
 * Drives two guide books, RuleBook and OffenseBook, through event channels and button clicks, and
 * checks which page and arrows they show. The constructor writes the page templates, then the
 * chapters that name them, then a scene holding both books. A test raises an open or unlock event,
 * clicks, and compares the short text from Shown, such as "<Z1>", with the page it expects.
 */
#include <fmt/format.h>

#include "engine/text/Text.h"
#include "engine/ui/widgets/Button.h"
#include "kelmor/guide/GuideEventChannelSO.h"
#include "kelmor/guide/GuideWindow.h"
#include "support/TraceTest.h"

namespace Kelmor {
namespace {

class GuideWindowTest : public Testing::TraceTest {
protected:
    GuideWindowTest() {
        for (const char* page : {"X1", "X2", "Y1", "Z1", "Z2", "Z3"}) {
            AddFile(fmt::format("templates/{}.yaml", page), fmt::format("name: {}", page));
        }
        // Blank has no pages, and Long and Last borrow pages from X and Z, so a test can tell a
        // chapter that counts from one that is merely unlocked.
        AddAssets(R"(
GuideSO:
  X: {contentPrefabList: [X1, X2]}
  Y: {contentPrefabList: [Y1], isOffenseRelated: true}
  Z: {contentPrefabList: [Z1, Z2, Z3]}
  Blank: {isOffenseRelated: true}
  Long: {contentPrefabList: [X1, X2], isOffenseRelated: true}
  Last: {contentPrefabList: [Z1], isOffenseRelated: true}
)");
        LoadScene(R"(
- name: Reading
  Canvas: {}
  children:
    - {name: GuideBook}
    - {name: MorningLeft}
    - {name: MorningMiddle}
    - {name: MorningRight}
    - {template: guide/rule-book}
    - {template: guide/offense-book}
)");
    }

    static GuideList Chapters(std::initializer_list<const char*> names) {
        GuideList chapters;
        for (const char* name : names) chapters.push_back(&Asset<GuideSO>(name));
        return chapters;
    }

    /// The page, with the arrows that show beside it.
    static std::string Shown(const std::string& book) {
        // An arrow is written only while its button is active, so "X1>" is a first page and "<Z3"
        // a last one.
        std::string shown = Find(book + "/Volume/Previous").IsActive() ? "<" : "";
        for (const auto& page : Find(book + "/Volume/Block/Page").Children()) {
            if (page->IsActive()) shown += page->Name();
        }
        return shown + (Find(book + "/Volume/Next").IsActive() ? ">" : "");
    }

    static void OpenAt(const char* chapter, Engine::Callback<> onClose) {
        Asset<GuideEventChannelSO>("OpenGuideWindowChannel")
            .RaiseEvent(&Asset<GuideSO>(chapter), Chapters({"X", "Y", "Z"}), std::move(onClose), 0);
    }

    static void Unlock(std::initializer_list<const char*> names) {
        Asset<GuideEventChannelSO>("UnlockGuideChannel").RaiseEvent(Chapters(names));
    }
};

TEST_F(GuideWindowTest, OpensAtAChapterAndKeepsItsPageAsFarAsThereArePages) {
    OpenAt("Z", nullptr);
    EXPECT_EQ(Shown("RuleBook"), "<Z1>");
    // The pages run X1, X2, Y1, Z1, Z2, Z3, so two turns from Z1 reach the end. Unlocking the same
    // chapters again must not move the reader.
    for (int turn = 0; turn < 2; ++turn) Find<Engine::Button>("RuleBook/Volume/Next").Click();
    Unlock({"X", "Y", "Z"});
    EXPECT_EQ(Shown("RuleBook"), "<Z3");

    // Two pages remain, so the sixth place falls back to the last of them, X2.
    Unlock({"X"});
    EXPECT_EQ(Shown("RuleBook"), "<X2");
    Find<Engine::Button>("RuleBook/Volume/Previous").Click();
    EXPECT_EQ(Shown("RuleBook"), "X1>");
}

TEST_F(GuideWindowTest, ABookLeftOpenOvernightStillLetsTheDayBegin) {
    Find<GuideWindow>("RuleBook").OpenWindow();
    // The book is already open when this callback arrives, yet the next close must still run it.
    OpenAt("X", Noting("closed"));
    Find<GuideWindow>("RuleBook").CloseWindow();
    EXPECT_EQ(TakeNotes(), "closed");
}

TEST_F(GuideWindowTest, TheOffenceBookGetsTabsFromThreeChaptersWithPages) {
    auto& book = Find<GuideWindow>("OffenseBook");
    // X is not offence related and Blank has no pages, which leaves Y and Long, one chapter short
    // of tabs.
    Unlock({"X", "Y", "Blank", "Long"});
    book.ForceOpenWindow();
    EXPECT_FALSE(book.IsOpened());  // Offence mode is off.
    book.OpenWindow();
    EXPECT_EQ(Shown("OffenseBook"), "Y1>");
    EXPECT_FALSE(Find("Tabs").IsActive());

    Unlock({"X", "Y", "Blank", "Long", "Last"});
    RunFrames();
    ASSERT_EQ(Find("Tabs").ChildCount(), 3);
    Engine::Object& third = Find("Tabs").Child(2);
    EXPECT_EQ(third.GetComponentInChildren<Engine::Text>()->GetText(), "3");

    Asset<GuideEventChannelSO>("BlinkGuideShortcutChannel").RaiseEvent(&Asset<GuideSO>("Last"));
    EXPECT_TRUE(third.FindChild("Glow")->IsActive());
    EXPECT_FALSE(Find("Tabs").Child(0).FindChild("Glow")->IsActive());
    third.GetComponent<Engine::Button>()->Click();
    // The pages are now Y1, X1, X2, Z1, so the third tab jumps to the last page. The click also
    // puts out the glow.
    EXPECT_EQ(Shown("OffenseBook"), "<Z1");
    EXPECT_FALSE(third.FindChild("Glow")->IsActive());
}

}  // namespace
}  // namespace Kelmor
