/*
 * Checks how assets are looked up by id, type and index, and how a change of game mode swaps both
 * the databases and the active balance. Start loads a scene with the loader, which sets the
 * default databases and listens to the mode channels, so lookups through the registry come after
 * it. The databases hold three, two and one fish, which lets Mode tell by the count alone which
 * one is in use.
 */
#include "engine/reflect/Type.h"
#include "orvex/channel/BaseEventChannelSO.h"
#include "orvex/save_system/database/BalanceConfigurationSO.h"
#include "orvex/save_system/database/DatabaseRegistrySO.h"
#include "orvex/save_system/database/DefaultDatabaseConfigSO.h"
#include "orvex/utility/configuration/StartGameConfigurationSO.h"
#include "support/GameTest.h"

namespace Testing {
namespace {

using namespace Orvex;
using namespace testing;

class FishSO : public DatabaseableSO {};
// A fish by inheritance, so it can sit in a fish database and still be told apart by its exact
// type.
class EelSO : public FishSO {};

struct FishPricesSO : BalanceConfigurationSO {
    void ActivateConfiguration(std::string_view name) override { active = name; }

    // Starts as neither a mode's name nor the empty name of the default mode, so a balance that
    // was never activated shows.
    std::string active = "none";
};

ENGINE_REGISTER(FishSO);
ENGINE_REGISTER(EelSO);
ENGINE_REGISTER(FishPricesSO);

class DatabaseTest : public GameTest {
protected:
    // Cod and Conger share an id on purpose, and Dab has none, so its own name serves. Conger also
    // stands in the defaults as a type without a database.
    DatabaseTest() {
        AddAssets(R"(
            FishSO: {Cod: {objectId: Catch 1}, Dab: {}}
            EelSO: {Conger: {objectId: Catch 1}}
            FishPricesSO: {Prices: {}}
            GenericDatabaseSO:
              Market: {objectAssetList: [Cod, Conger, Dab]}
              Stall: {objectAssetList: [Cod, Dab]}
              Bucket: {objectAssetList: [Dab]}
            DefaultDatabaseConfigSO:
              Fish:
                defaultDatabaseSOList: [[Cod, Market], {databaseType: Conger}]
                demoOverrideDatabaseSOList: [[Cod, Stall]]
                expoOverrideDatabaseSOList: [[Cod, Bucket]])");
        Engine::Assets().ChooseGlobal(Asset<FishPricesSO>("Prices"));
    }

    void Start() {
        LoadScene(R"(
            - name: Loader
              DatabaseRuntimeLoader:
                databaseRegistrySO: DatabaseRegistry
                defaultDatabaseConfigSO: Fish
                onStartDefaultMode: StartDefaultModeChannel
                onStartChallengeMode: StartChallengeModeChannel)");
    }

    static std::pair<size_t, std::string> Mode() {
        return {DatabaseRegistrySO::GetAssetList<FishSO>().size(), Asset<FishPricesSO>("Prices").active};
    }
};

TEST_F(DatabaseTest, AnIdFindsItsAssetWithOrWithoutItsTag) {
    Start();
    EXPECT_EQ(Asset<FishSO>("Dab").ObjectId(), "Dab |(FishSO)|");
    // A bare "Catch 1" means Cod, and the tag picks Conger instead. Blanks and unknown tags are
    // dropped, but an unfinished tag is not. Case matters, and the asset name "Cod" finds nothing
    // because that asset has an id of its own.
    const std::pair<const char*, const char*> cases[] = {{"Catch 1", "Cod"},
                                                         {"Catch 1 |(EelSO)|", "Conger"},
                                                         {" Dab |(Old)| |(Older)|", "Dab"},
                                                         {"dab", ""},
                                                         {"Dab |(", ""},
                                                         {"|(FishSO)|", ""},
                                                         {"", ""},
                                                         {"Cod", ""}};
    for (const auto& [id, name] : cases) {
        const FishSO* found = DatabaseRegistrySO::GetAsset<FishSO>(id);
        EXPECT_EQ(found ? found->Name() : "", name) << id;
    }
    EXPECT_THAT(TakeInfos(), Contains("Asset not found for dab in FishSO database"));
}

TEST_F(DatabaseTest, OnlyTheExactTypeAndAnIndexInRangeAnswer) {
    Start();
    // Conger is in the fish database, yet no database is registered for its own type, so the
    // tagged id does not help here.
    EXPECT_FALSE(DatabaseRegistrySO::GetAsset<EelSO>("Catch 1 |(EelSO)|"));
    EXPECT_THAT(TakeInfos(), Contains(StartsWith("Database SO not found for ")));

    const auto& market = Asset<BaseDatabaseSO>("Market");
    EXPECT_EQ(Asset<DefaultDatabaseConfigSO>("Fish").GetDefaultDatabase(Engine::TypeOf<DatabaseableSO>()), &market);
    EXPECT_TRUE(market.GetObjectAsset<EelSO>(1));
    // Index 0 is in range but holds Cod, which is no eel: the answer is null without a warning.
    // Only -1 and 3 are reported.
    for (int index : {-1, 0, 3}) EXPECT_FALSE(market.GetObjectAsset<EelSO>(index));
    EXPECT_THAT(TakeWarnings(), ElementsAre(StartsWith("Index -1 is out"), StartsWith("Index 3 is out")));
}

TEST_F(DatabaseTest, EachModeBringsItsDatabasesAndItsBalance) {
    Start();
    EXPECT_THAT(Mode(), testing::Pair(3, ""));
    Asset<BaseEventChannelSO>("StartChallengeModeChannel").RaiseEvent();
    // The single fish is Bucket's, from the expo list.
    EXPECT_THAT(Mode(), testing::Pair(1, "Challenge"));
    Asset<BaseEventChannelSO>("StartDefaultModeChannel").RaiseEvent();
    EXPECT_THAT(Mode(), testing::Pair(3, ""));

    auto& demo = Asset<StartGameConfigurationSO>("DemoGame");
    // Chosen first, then told to update the mode; here no channel is raised by the test.
    Engine::Assets().ChooseGlobal(demo);
    demo.UpdateGameModeVariable();
    EXPECT_THAT(Mode(), testing::Pair(2, "Demo"));
}

}  // namespace
}  // namespace Testing
