/*
 * Drives achievements by setting integer variables, and reads the outcome from other variables
 * that the assets' own events raise: Unlocks grows with each unlock the catalog reports, Hits with
 * each hit of Rich. Restart ends a run and Start loads the scene for the next one. Variables begin
 * afresh with each run, while progress is carried over in achievements.json, so several tests
 * write or read that file between the two calls.
 */
#include <fmt/format.h>
#include <sys/stat.h>

#include "engine/platform/Files.h"
#include "engine/reflect/Type.h"
#include "engine/text/Text.h"
#include "orvex/achievements/AchievementManager.h"
#include "orvex/achievements/GamesServiceManager.h"
#include "orvex/achievements/StatsVariableSO.h"
#include "orvex/utility/variable/IntVariableSO.h"
#include "support/GameTest.h"
#include "support/UnsearchableFolder.h"

namespace Orvex {
namespace {

/// A platform that is always there, and doubles what it is given.
struct DoublingStat : StatsReference {
    bool IsActive() const override { return true; }
    // Doubling tells a value that made the round trip from one that never left the variable.
    void SetValue(StatsVariableSO::Type, const BoxedValue& value) override { kept = *value.ToInt() * 2; }
    BoxedValue GetValue(StatsVariableSO::Type) const override { return kept; }
    int kept = 0;
};

ENGINE_REGISTER(DoublingStat);

class AchievementTest : public Testing::GameTest {
protected:
    AchievementTest() {
        // Rich writes to Coins, and Slippery to Eels, in their own hit events, so a hit touches
        // the very variable that the condition watches. Busy counts steps, while Slippery reports
        // the value of Eels itself; both need 3. Careless asks for a value but names no variable
        // to take it from.
        AddAssets(R"(
IntVariableSO: {Coins: 0, Eels: 0, Unlocks: 0, Hits: 0}
VariableDatabaseSO: {Counted: [Coins, Eels, Unlocks, Hits]}
AchievementCatalog:
  Catalog:
    achievements: {rich: Penalty/Heading, busy: {title: Penalty/Heading, steps: 3}, slippery: {title: Penalty/Heading, steps: 3}}
    onUnlocked: [Unlocks.IncreaseValue: 1]
AchievementDataSO:
  Rich:
    conditionList: [Coins >= 1000]
    isContinusHit: false
    hitPointList: [GamesServiceAchievementHitPoint: rich]
    onAchievementHit: [Hits.IncreaseValue: 1, Coins.IncreaseValue: 1]
  Busy:
    conditionList: [Coins > 0]
    hitPointList: [GamesServiceAchievementHitPoint: {achievementID: busy, hitType: IntStat}]
  Slippery:
    conditionList: [Eels > 0]
    hitPointList: [GamesServiceAchievementHitPoint: {achievementID: slippery, hitType: IntStat, incrementStat: false, intValueReference: Eels}]
    onAchievementHit: [Eels.IncreaseValue: 0]
  Careless:
    conditionList: [Coins > 0]
    hitPointList: [GamesServiceAchievementHitPoint: {achievementID: busy, hitType: IntStat, incrementStat: false}]
StatsVariableSO:
  EelStats: {variableSO: Eels, statsReferenceList: [DoublingStat, SteamStatsReference]}
)");
        Start();
    }
    // The tracker's list has an empty entry between Rich and Busy, so every test also shows that a
    // gap does not stop the entries after it. Careless is left out of the list.
    void Start() {
        LoadScene(R"(
- VariableRuntimeController: {variableDatabaseSO: Counted}
- GamesServiceManager: {}
- {name: Tracker, AchievementManager: {achievementDataList: [Rich, ~, Busy, Slippery]}}
)");
    }
    static void Set(const char* variable, int value) { Asset<IntVariableSO>(variable).SetValue(value); }
    static int Get(const char* variable) { return Asset<IntVariableSO>(variable).GetIntValue(); }
    static bool IsUnlocked(const char* id) { return GamesServiceManager::Instance()->HasUnlock(id); }
};

TEST_F(AchievementTest, AOneShotFiresOnceARunEvenIfItWritesItsOwnVariable) {
    // 1000 meets the condition, and the hit itself moves Coins on to 1001, where it still holds. 0
    // then breaks the condition and 2000 meets it again, yet neither adds a second hit.
    for (const int coins : {1000, 0, 2000}) Set("Coins", coins);
    EXPECT_EQ(Get("Hits"), 1);

    Restart();
    Start();
    EXPECT_TRUE(IsUnlocked("rich"));
    Set("Coins", 1000);
    // Hits began this run at 0, so 1 means that the one-shot fired again in the new run.
    EXPECT_EQ(Get("Hits"), 1);
    EXPECT_EQ(Get("Unlocks"), 0) << "it was earned in the run before";
}

TEST_F(AchievementTest, ACounterGainsOnlyFromItsOwnVariableAndProgressOutlastsTheRun) {
    Set("Coins", 1);
    // Busy's condition holds all this while, as Coins stays at 1. If it also counted changes of
    // Eels, it would stand at 1 + 3 = 4 and be unlocked. Slippery gets no further than 2, since it
    // takes the value and does not add up the changes.
    for (const int eels : {1, 2, 1}) Set("Eels", eels);
    EXPECT_EQ(Get("Unlocks"), 0);

    Restart();
    Start();
    // Slippery goes straight to 3 and gives the first unlock. Busy brings 1 from the last run, so
    // Coins at 2 makes it 2, and Coins at 3 makes it 3 and gives the second unlock.
    Set("Eels", 3);
    EXPECT_TRUE(IsUnlocked("slippery"));
    Set("Coins", 2);
    EXPECT_EQ(Get("Unlocks"), 1);
    Set("Coins", 3);
    EXPECT_EQ(Get("Unlocks"), 2);
}

// Neither has a caller in the shipped game.
TEST_F(AchievementTest, ARevealUnlocksNothingAndFiringAllSkipsOnlyThoseThatDoNotHold) {
    std::vector<bool> answers;
    for (const char* id : {"rich", "eel"}) {
        GamesServiceManager::RevealAchievement(id, [&answers](bool hasSucceeded) { answers.push_back(hasSucceeded); });
    }
    // The catalog has "rich" but no "eel", and the callback is given false for the latter.
    EXPECT_THAT(answers, testing::ElementsAre(true, false));
    EXPECT_EQ(TakeWarnings().size(), 1u) << "the unknown one";
    EXPECT_FALSE(IsUnlocked("rich"));

    Set("Coins", 1000);
    // Rich was hit once by the line above, so this call brings Hits to 2.
    Find<AchievementManager>("Tracker").HitAllEndPoint();
    EXPECT_EQ(Get("Hits"), 2) << "a one-shot that left the tracking is fired all the same";
    EXPECT_EQ(Get("Eels"), 0);
}

TEST_F(AchievementTest, AStatisticWithoutItsVariableIsCaughtByTheCheckAndSendsNothing) {
    EXPECT_THAT(CheckContent(), testing::ElementsAre(testing::HasSubstr("needs its intValueReference")));
    Set("Coins", 1);
    // Careless is not tracked, so it is hit directly, with Coins at 1 to make its condition hold.
    EXPECT_NO_THROW(Asset<AchievementDataSO>("Careless").HitAchievement());
    EXPECT_EQ(Get("Unlocks"), 0);
}

TEST_F(AchievementTest, ADamagedRecordOrAPipeIsSetAsideAndKeptWhilePlayGoesOn) {
    const std::filesystem::path file = DataFolder() / "achievements.json";
    const std::string damaged = R"({"busy": 2, "rich":)";
    Restart();
    // The file is written between the runs, so that Start is what reads it.
    Engine::WriteFileDurably(file, damaged);
    Start();
    EXPECT_THAT(TakeWarnings(), testing::ElementsAre(testing::HasSubstr("set aside")));
    EXPECT_TRUE(GamesServiceManager::Initialized());
    Set("Coins", 1);
    Restart();  // The record is written away from the frame, and waited for as the run ends.
    // Busy counts from nothing after the damage: the 2 in the broken text is not used, or this
    // would be 3.
    EXPECT_EQ(Engine::ReadFile(file), "{\n  \"busy\": 1\n}\n");
    EXPECT_EQ(Engine::ReadFile(file.string() + ".damaged"), damaged);

    // The path has to be free, as mkfifo fails on an existing one. Opening a pipe that has no
    // writer would block a plain read, so the run has to notice what it is without waiting on it.
    std::filesystem::remove(file);
    ASSERT_EQ(mkfifo(file.c_str(), 0600), 0);
    Start();
    EXPECT_THAT(TakeWarnings(), testing::ElementsAre(testing::HasSubstr("set aside")));
    // The name ending in ".damaged" is still taken by the first file, so the pipe moves to the
    // next one.
    EXPECT_EQ(std::filesystem::status(file.string() + ".damaged2").type(), std::filesystem::file_type::fifo);
}

// As when the record was out of reach as the run began: "busy" counts by increments, "slippery" by what it stands at.
// Whether the step after the read, or the read itself, completes "busy", it is told once.
TEST_F(AchievementTest, ARecordThatCouldBeReadOnlyLaterLosesNoStepAndTellsEachUnlockOnce) {
    const std::filesystem::path file = DataFolder() / "achievements.json";
    for (const int busy : {1, 2}) {
        SCOPED_TRACE(busy);
        Restart();
        Engine::WriteFileDurably(file, fmt::format(R"({{"busy": {}, "slippery": 3}})", busy));
        {
            // The folder is closed only for this block: the run starts and takes one step of each
            // kind without its record, and can reach it again afterwards.
            const Testing::UnsearchableFolder closed(DataFolder());
            Start();
            Set("Coins", 1);
            Set("Eels", 1);
        }
        EXPECT_THAT(TakeWarnings(), testing::ElementsAre(testing::HasSubstr("cannot be read")));
        EXPECT_EQ(Get("Unlocks"), 0);

        Set("Coins", 2);
        // From 1, the record and the two steps of this run make 1 + 2 = 3. From 2, the step taken
        // while the folder was closed already makes 3. Slippery adds no unlock, as the record had
        // it complete.
        EXPECT_EQ(Get("Unlocks"), 1) << "the step of this run, on top of those before";
        Set("Coins", 3);
        Set("Eels", 3);
        EXPECT_EQ(Get("Unlocks"), 1) << "each was earned once";
        Restart();
        // Busy stays at its 3 steps although more were taken when it began at 2, and the lower
        // Eels of this run did not pull slippery down from 3.
        EXPECT_EQ(Engine::ReadFile(file), "{\n  \"busy\": 3,\n  \"slippery\": 3\n}\n");
    }
}

TEST_F(AchievementTest, AStatisticGoesToAndComesFromTheActivePlatformsOnly) {
    Set("Eels", 4);
    Asset<StatsVariableSO>("EelStats").SetStatsValue();
    Asset<StatsVariableSO>("EelStats").UpdateVariableValue();
    // 4 goes out, is kept as 8 and comes back as 8. SteamStatsReference stands second in the list
    // and must not alter that.
    EXPECT_EQ(Get("Eels"), 8);
}

TEST_F(AchievementTest, TheNameShowsWithItsLabelAndNeitherShowsWhileNobodyIsSignedIn) {
    // The name's component sits inside the object it shows and hides, so hiding Signature takes
    // the label along with the name.
    const std::string signature = R"(
- name: Signature
  children:
    - {name: Label, Text: {literal: true, text: "Playing as"}}
    - {name: Name, Text: {literal: true}, PlayerUsernameUI: {textMesh: ., shownWithName: Signature}}
)";
    LoadScene(signature, "signed-in");
    EXPECT_EQ(Find<Engine::Text>("Name").GetText(), "Player");
    EXPECT_TRUE(Find("Signature").IsActive());

    Restart();
    LoadScene(signature, "nobody");
    EXPECT_EQ(Find<Engine::Text>("Name").GetText(), "");
    EXPECT_FALSE(Find("Signature").IsActiveSelf());
}

}  // namespace
}  // namespace Orvex
