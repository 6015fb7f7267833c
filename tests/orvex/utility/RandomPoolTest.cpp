#include <algorithm>
#include <set>

#include "engine/reflect/Type.h"
#include "orvex/utility/configuration/UniqueIDSO.h"
#include "orvex/utility/lookup/DefaultLookupTableConfigSO.h"
#include "orvex/utility/lookup/GlobalLookupTableSO.h"
#include "orvex/utility/lookup/LookupTableSO.h"
#include "orvex/utility/value/Pair.h"
#include "support/GameTest.h"

namespace Orvex {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using Token = Engine::Ref<UniqueIDSO>;

class TokenPoolSO : public RandomPoolSO<Token> {};
class PairPoolSO : public RandomPoolSO<Pair<int, int>> {};
class WordByTokenSO : public LookupTableSO<std::string, Token> {};
class NumberByTokenSO : public LookupTableSO<int, Token> {};
ENGINE_REGISTER(TokenPoolSO);
ENGINE_REGISTER(PairPoolSO);
ENGINE_REGISTER(WordByTokenSO);
ENGINE_REGISTER(NumberByTokenSO);

class RandomPoolTest : public Testing::GameTest {
protected:
    RandomPoolTest() {
        AddAssets(R"(
UniqueIDSO: {W, X, Y, Z}
TokenPoolSO:
  Empty:
  OnlyW: [W]
  OnlyZ: [Z]
  Bag: {itemPool: [X, Y], othersPool: [OnlyZ, Empty], excludeLastSelected: true}
  OwnBag: {like: Bag, useCustomCacheKey: true, customCacheKey: own}
  Forgetful: {like: Bag, useCustomCacheKey: true}
PairPoolSO:
  Twins: {itemPool: [[1, 2], [1, 2]], excludeLastSelected: true}
WordByTokenSO:
  Words:
    defaultValue: nobody
    lookupTables: [{value: unreachable}, {keys: [X], value: first}, {keyPools: [Bag], value: pooled}]
  OtherWords:
DefaultLookupTableConfigSO:
  Tables: {defaultLookupTableList: [[Job, OtherWords], [Job, Words], {tableName: Job}]}
)");
    }

    /// The names of so many draws, sorted.
    static std::string Draw(const char* pool, int count) {
        std::string names;
        while (count-- > 0) names += Asset<TokenPoolSO>(pool).GetRandomItem()->Name();
        std::ranges::sort(names);
        return names;
    }

    static std::string History(const std::string& key = "Orvex::UniqueIDSO") {
        std::string names;
        for (const Token& token : RandomEngine::TryGetLastSelectedValue<Token>(key).value_or(std::vector<Token>()))
            names += token->Name();
        return names;
    }
};

TEST_F(RandomPoolTest, ABagDealsEveryItemOnceBeforeAnyComesAgain) {
    for (int pass = 0; pass < 20; ++pass) EXPECT_EQ(Draw("Bag", 3), "XYZ");
    EXPECT_FALSE(Asset<TokenPoolSO>("Empty").GetRandomItem());
}

TEST_F(RandomPoolTest, PoolsOfOneTypeShareAHistoryAndARefillTakesBackOnlyItsOwnItems) {
    Draw("OnlyW", 1);
    Draw("OnlyZ", 1);
    EXPECT_EQ(Draw("OwnBag", 3), "XYZ");
    Draw("Forgetful", 5);
    EXPECT_EQ(History(), "WZ");
    EXPECT_FALSE(RandomEngine::IsSourceExists(""));

    EXPECT_EQ(Draw("Bag", 2), "XY");
    const std::string afterRefill = Draw("Bag", 1);
    EXPECT_EQ(History(), "W" + afterRefill);

    LoadScene(
        "- {name: Day, RandomEngineHelper: {}, SceneObjectEvent: {onStartEvent: [Day.ClearCache: own], onDisableEvent: "
        "[Day.ClearAllCache]}}");
    EXPECT_EQ(History("own"), "");
    EXPECT_TRUE(RandomEngine::IsSourceExists("own"));
    Find("Day").SetActive(false);
    EXPECT_EQ(History(), "");
}

TEST_F(RandomPoolTest, RecordsAreToldApartByIdentityAndTextsByValue) {
    const std::vector<std::string> words{"eel", "eel", "toll"};
    RandomEngine::SetLastSelectedValue("shared", 7);
    for (int pass = 0; pass < 20; ++pass) {
        EXPECT_NE(Asset<PairPoolSO>("Twins").GetRandomItem(), Asset<PairPoolSO>("Twins").GetRandomItem());
        EXPECT_NE(RandomEngine::SelectRandomItem(words, "shared", true),
                  RandomEngine::SelectRandomItem(words, "shared", true));
    }
    EXPECT_EQ(RandomEngine::TryGetLastSelectedValue<int>("shared"), std::vector{7});
    EXPECT_THROW(RandomEngine::SelectRandomItem(std::vector<int>(), "shared", true), std::out_of_range);
}

TEST_F(RandomPoolTest, ATableAnswersWithTheFirstRecordThatHoldsTheKey) {
    for (const auto& [key, word] : {std::pair{"X", "first"}, {"Y", "pooled"}, {"Z", "pooled"}, {"W", "nobody"}}) {
        EXPECT_EQ(Asset<WordByTokenSO>("Words").GetRandomPool(&Asset<UniqueIDSO>(key)), word) << key;
    }
    EXPECT_EQ(History(), "");
}

TEST_F(RandomPoolTest, TheRegistryHoldsTheLastTableOfANameOnceTheLoaderHasRun) {
    EXPECT_EQ(GlobalLookupTableSO::GetLookupTableSO<WordByTokenSO>("Job"), nullptr);
    LoadScene(
        "- {name: Tables, LookupTableLoader: {globalLookupTableSO: GlobalLookupTables, defaultLookupTableConfigSO: "
        "Tables}}");
    EXPECT_EQ(GlobalLookupTableSO::GetLookupTableSO<WordByTokenSO>("Job"), &Asset<WordByTokenSO>("Words"));
    EXPECT_EQ(GlobalLookupTableSO::GetLookupTableSO<NumberByTokenSO>("Job"), nullptr);
    EXPECT_EQ(Asset<DefaultLookupTableConfigSO>("Tables").GetLookupTableSO("Job"), &Asset<WordByTokenSO>("OtherWords"));

    LoadScene("- {name: Unwired, LookupTableLoader: {defaultLookupTableConfigSO: Tables}}", "unwired");
    EXPECT_THAT(TakeErrors(),
                ElementsAre(HasSubstr("needs 'globalLookupTableSO'"), "GlobalLookupTableSO is not assigned."));
}

TEST_F(RandomPoolTest, TheContentCheckFindsCyclesButAllowsDiamonds) {
    AddAssets(R"(
TokenPoolSO:
  Diamond: {othersPool: [Bag, OnlyZ]}
  Hen: {othersPool: [Egg]}
  Egg: {othersPool: [Bag, Hen]}
ComponentReferenceSO:
  Mirror: {fallbackReferenceList: [Mirror]}
)");
    EXPECT_THAT(CheckContent(), ElementsAre(HasSubstr("'Hen' contains itself"), HasSubstr("'Egg' contains itself"),
                                            HasSubstr("'Mirror' falls back on itself")));
}

}  // namespace
}  // namespace Orvex
