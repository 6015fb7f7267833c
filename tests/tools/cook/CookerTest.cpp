/*
 * Cooks a small source folder again and again, and checks which outputs are remade, kept, removed
 * or reported as faulty. SetUp has cooked everything once, so each CookerTest starts up to date,
 * and what a later report lists comes from the test's own changes. The Process test runs outside
 * tools directly.
 */
#include "content/cook/Process.h"
#include "tools/cook/CookTest.h"

namespace Cook {
namespace {

namespace fs = std::filesystem;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::StartsWith;

class CookerTest : public CookTest {
protected:
    void SetUp() override {
        source.Write("scenes/first day.yaml", "one");
        source.Write("scenes/.swap", "");
        source.Write("art/desk/lamp.svg", Svg("<rect width='4' height='4'/>"));
        source.Write("art/desk/till.svg", Svg("<rect width='8' height='8'/>"));
        ASSERT_THAT(Cook().errors, IsEmpty());
    }
};

TEST_F(CookerTest, CooksOnlyWhatHasChangedOrGoneMissing) {
    // The same text is written anew, so a newer time alone must not cause any cooking.
    source.Write("scenes/first day.yaml", "one");
    EXPECT_THAT(Cook().cooked, IsEmpty());

    source.Write("scenes/first day.yaml", "two");
    source.Write("art/desk/lamp.svg", Svg("<rect width='5' height='4'/>"));
    // The lamp is cut again, and the atlas that it shares with the till is packed again. The
    // till's own cut is not in the list, since its drawing is as before.
    EXPECT_THAT(Cook().cooked, ElementsAre("art/desk/atlas.yaml", "art/desk/lamp.cut", "scenes/first day.yaml"));
    EXPECT_EQ(ReadFile(Out("scenes/first day.yaml")), "two");

    fs::remove(Out("art/desk/atlas-0.png"));
    // A lost page is made again by packing alone, without cutting a drawing.
    EXPECT_THAT(Cook().cooked, ElementsAre("art/desk/atlas.yaml"));
}

TEST_F(CookerTest, RemovesWhatADeletedSourceMadeAndNothingElse) {
    build.Write("out/notes.txt", "not ours");
    fs::remove(source / "scenes/first day.yaml");
    fs::remove(source / "art/desk/lamp.svg");
    Cook();
    EXPECT_THAT(ReadFile(Out("art/desk/atlas.yaml")), testing::Not(HasSubstr("lamp")));

    fs::remove(source / "art/desk/till.svg");
    Cook();
    // The listing takes in the cache as well as the output, so nothing kept there for the deleted
    // drawings may stay either.
    EXPECT_THAT(ListFiles(build.Path()), ElementsAre("out/notes.txt"));
}

TEST_F(CookerTest, ACopyOfTheFoldersIsStillUpToDate) {
    const Testing::TemporaryFolder copy;
    fs::copy(source.Path(), copy / "source", fs::copy_options::recursive);
    fs::copy(build.Path(), copy.Path(), fs::copy_options::recursive);
    // All three folders have new paths here, so what the cache remembers must not depend on where
    // they are.
    EXPECT_THAT(CookFolder({copy / "source", copy / "out", copy / "cache"}, ContentSteps()).cooked, IsEmpty());
}

TEST_F(CookerTest, AFaultIsReportedUntilMendedAndHoldsUpNothingElse) {
    source.Write("art/desk/lamp.svg", "<svg");
    source.Write("scenes/first day.yaml", "two");
    EXPECT_THAT(Cook().cooked, ElementsAre("scenes/first day.yaml"));
    // Nothing has changed since the cook before, yet the fault must be told again: a failed step
    // may not count as done.
    EXPECT_THAT(Cook().errors, ElementsAre(StartsWith("art/desk/lamp.svg:1: ")));

    source.Write("art/desk/lamp.svg", Svg("<rect width='4' height='4'/>"));
    EXPECT_THAT(Cook().errors, IsEmpty());
}

TEST_F(CookerTest, FontsComeWithTheirLicence) {
    build.Write("system/Face.otf", "glyphs");
    build.Write("system/copyright", "terms");
    const std::string family =
        fmt::format("Face:\n  folder: {0}\n  licence: {0}/copyright\n", (build / "system").string());
    source.Write("fonts/fonts.yaml", family + "  files: [Face.otf]");
    EXPECT_THAT(Cook().errors, IsEmpty());

    source.Write("fonts/fonts.yaml", family + "  files: [Face.otf, Absent.otf]");
    EXPECT_THAT(Cook().errors, ElementsAre(StartsWith("fonts/fonts.yaml:4: ")));
    EXPECT_EQ(ReadFile(Out("fonts/Face.otf")), "glyphs");
    EXPECT_EQ(ReadFile(Out("fonts/licences/Face.txt")), "terms");
}

TEST_F(CookerTest, TwoSourcesOfOneFileClash) {
    // The drawings in art/desk already make an atlas.yaml at this very path.
    source.Write("art/desk/atlas.yaml", "");
    EXPECT_THAT(Cook().errors, ElementsAre(StartsWith("art/desk/atlas.yaml:1: ")));
}

TEST(Process, ArgumentsReachTheToolUntouchedAndFailuresThrow) {
    // printf repeats its format for each argument, so the bars show where one ends. A shell would
    // have split the words and expanded $HOME and the star.
    EXPECT_EQ(RunTool({"printf", "%s|", "two words", "$HOME; *"}), "two words|$HOME; *|");
    EXPECT_THAT(
        [] {
            RunTool({"ls", "/no/such/file"});
        },
        testing::ThrowsMessage<std::exception>(HasSubstr("/no/such/file")));
    EXPECT_THAT([] { RunProcess({"no-such-tool"}); },
                testing::ThrowsMessage<std::exception>(HasSubstr("no-such-tool")));
}

}  // namespace
}  // namespace Cook
