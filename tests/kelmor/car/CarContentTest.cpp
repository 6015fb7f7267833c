/*
 * Checks the content and code behind cars and their drivers: number plates, weights, citizen cards
 * and confiscated trunk items. Most tests add a few assets derived from existing ones through
 * "like" and look at what they yield. Where a value is drawn by chance, the test repeats the draw
 * or matches a pattern instead of one result.
 */
#include <map>
#include <set>

#include "kelmor/car/CarPlate.h"
#include "kelmor/car/CarSO.h"
#include "kelmor/car/CitySO.h"
#include "kelmor/car/DriverRandomPoolSO.h"
#include "kelmor/car/DriverSO.h"
#include "kelmor/car/DriverStatusSO.h"
#include "kelmor/contraband/TrunkItemSO.h"
#include "kelmor/document/data/CitizenDocumentData.h"
#include "kelmor/gameplay/visit/PaymentData.h"
#include "support/GameTest.h"

namespace Kelmor {
namespace {

using CarContentTest = Testing::GameTest;
using testing::MatchesRegex;

TEST_F(CarContentTest, PlatesAreSplitAndGivenAParityWhateverTheyHold) {
    // Odd raises an even number by one and even lowers an odd one: 4172 gives 4173, and 001 gives
    // 0. The number is written anew, so leading zeros go. Only the part between the first two
    // hyphens counts, so "-7-8" has the number 7. A plate without a number stays as it is.
    const struct {
        const char *plate, *prefix, *number, *odd, *even;
    } cases[] = {
        {"HV-4172", "HV", "4172", "HV-4173", "HV-4172"},
        {"HV-010", "HV", "010", "HV-11", "HV-10"},
        {"HV-001", "HV", "001", "HV-1", "HV-0"},
        {"-7-8", "", "7", "-7", "-6"},
        {"HV", "HV", "", "HV", "HV"},
        {"HV-EEL", "HV", "EEL", "HV-EEL", "HV-EEL"},
        {"", "", "", "", ""},
    };
    for (const auto& [plate, prefix, number, odd, even] : cases) {
        SCOPED_TRACE(plate);
        EXPECT_EQ(CarPlate::RemovePlateNumber(plate), prefix);
        EXPECT_EQ(CarPlate::RemovePlatePrefix(plate), number);
        EXPECT_EQ(CarPlate::ModifyPlate(plate, true), odd);
        EXPECT_EQ(CarPlate::ModifyPlate(plate, false), even);
    }
    EXPECT_EQ(CarPlate::CreatePlateNumber(" HV ", ""), "HV");
    // Trimming comes after the joining, so the space before the hyphen stays.
    EXPECT_EQ(CarPlate::CreatePlateNumber(" HV ", "1 "), "HV -1");
}

TEST_F(CarContentTest, OnlyAGivenFirstDigitCanBeANine) {
    for (int i = 0; i < 100; ++i) {
        // With -1 no first digit is given, and all three are drawn from 0 to 8. A given digit
        // counts towards the length, so 9 leaves two to draw.
        EXPECT_THAT(CarPlate::GenerateVehicleNumber("BR", 3, -1), MatchesRegex("BR-[0-8]{3}"));
        EXPECT_THAT(CarPlate::GenerateVehicleNumber("BR", 3, 9), MatchesRegex("BR-9[0-8]{2}"));
    }
    // A given digit is written even at length zero; with no digit at all the hyphen goes too.
    EXPECT_EQ(CarPlate::GenerateVehicleNumber("BR", 0, 0), "BR-0");
    EXPECT_EQ(CarPlate::GenerateVehicleNumber("BR", 0, -1), "BR");
}

TEST_F(CarContentTest, AModelDrawsOnlyWhatItLeavesToChance) {
    AddAssets(R"(
CarSO:
  Plain: {carType: VanClass, randomWeight: true, randomPlateFirstDigit: true, plateFirstDigit: 4}
  Fixed: {carType: VanClass, weightFollowCarType: false, weight: 900, fixedPlateFirstDigit: true, plateFirstDigit: 12}
  Drawn: {like: Fixed, randomWeight: true, weightRange: [10, 12]}
)");
    // The 3000 comes from the car type, as Plain sets no weight of its own and randomWeight does
    // not override that. Its 4 is ignored too, because fixedPlateFirstDigit is not set.
    EXPECT_EQ(Asset<CarSO>("Plain").GetWeight(), 3000);
    EXPECT_EQ(Asset<CarSO>("Plain").GetPlateFirstDigit(), CarSO::ANY_FIRST_DIGIT);
    EXPECT_EQ(Asset<CarSO>("Fixed").GetWeight(), 900);
    // The 12 is cut down to 9, the highest single digit.
    EXPECT_EQ(Asset<CarSO>("Fixed").GetPlateFirstDigit(), 9);

    std::set<float> weights;
    for (int i = 0; i < 50; ++i) weights.insert(Asset<CarSO>("Drawn").GetWeight());
    // The upper end of the range is left out and the draws are whole numbers, so [10, 12] yields
    // 10 and 11. Fifty draws make it all but certain that both turn up.
    EXPECT_THAT(weights, testing::ElementsAre(10, 11));
}

TEST_F(CarContentTest, TheCheckFindsAMissingSkinAndAnOverweightModel) {
    AddAssets(R"(
CarSO:
  Ghost: {like: RedRunabout, backCarSkin: RunaboutPink}
  Leaden: {like: RedRunabout, weightRange: [1000, 1501]}
)");
    const std::vector<std::string> findings = CheckContent();
    // Only these two findings are looked for; others may stand beside them.
    EXPECT_THAT(findings, testing::Contains(testing::HasSubstr("the body has no skin 'RunaboutPink'")));
    EXPECT_THAT(findings,
                testing::Contains(testing::HasSubstr("Leaden weight 0 is greater than car type max weight 1500")));
}

TEST_F(CarContentTest, AVisitorKeepsHisPlateUnlessItIsDrawnForTheCityOfTheVisit) {
    AddAssets("DriverStatusSO: {Drifter: {driverSO: JossDriver, carSO: RedPickup, randomCarPlate: true}}");
    const CitySO& ostry = Asset<CitySO>("OstryCity");
    // Without a random plate, the city, length and first digit passed in change nothing. Drifter's
    // plate uses all three: the prefix OS, two digits, and 7 as the first.
    EXPECT_EQ(Asset<DriverStatusSO>("OdoStatus").GetCarPlateNumber(ostry, 2, 7), "HV-4173");
    EXPECT_THAT(Asset<DriverStatusSO>("Drifter").GetCarPlateNumber(ostry, 2, 7), MatchesRegex("OS-7[0-8]"));
    // Names are compared without regard to case, and an empty one is not taken for AbelDriver.
    EXPECT_TRUE(Asset<DriverSO>("OdoDriver").IsSameActor("oDO"));
    EXPECT_FALSE(Asset<DriverSO>("AbelDriver").IsSameActor(""));
}

// The pool deals its faces out once each before any comes again, so a face with a name of its own gives a day of
// drivers and passengers who are never namesakes.
TEST_F(CarContentTest, EveryFaceOfTheRoadKeepsANameThatNoOtherHasAndOneBirthdayAndHand) {
    // The scene holds nothing but the loader of the lookup tables, and comes before the first card
    // is made.
    LoadScene(
        "- {name: Tables, LookupTableLoader: {globalLookupTableSO: GlobalLookupTables, "
        "defaultLookupTableConfigSO: DefaultTables}}");
    PaymentData visit;
    visit.carSO = &Asset<CarSO>("Taxi");
    visit.city = &Asset<CitySO>("HavrickCity");
    const auto pool = Asset<DriverRandomPoolSO>("AllDriversPool").GetRuntimePool();
    std::map<std::string, std::string> names;
    for (const auto& driver : pool) {
        const DriverSO& person = *driver;
        const auto first = person.GetCitizenData(visit, 1), later = person.GetCitizenData(visit, 5);
        const std::string name = first->GetTextData(DocumentDataType::CitizenName);
        SCOPED_TRACE(name);
        // Met again on another day, a face's card says the same of it.
        EXPECT_EQ(later->GetTextData(DocumentDataType::CitizenName), name);
        EXPECT_EQ(later->GetTextData(DocumentDataType::CitizenDoB), first->GetTextData(DocumentDataType::CitizenDoB));
        EXPECT_EQ(later->GetImageData(DocumentDataType::CitizenSign),
                  first->GetImageData(DocumentDataType::CitizenSign));
        // Keyed by the first name alone, so "Ada Moss" and "Ada Reed" would clash although the
        // full names differ. A name without a space is its own key.
        EXPECT_TRUE(names.emplace(name.substr(0, name.find(' ')), name).second) << "a first name twice";
    }
    EXPECT_EQ(names.size(), pool.size());
}

TEST_F(CarContentTest, ConfiscationYieldsNothingTheItemOrItsStandIn) {
    AddAssets(R"(
TrunkItemSO:
  Destroyed: {like: ToolboxInTrunk, useOtherItemWhenConfiscated: true, itemWhenConfiscated: Kept}
  Kept: {like: ToolboxInTrunk, addItemToInventoryWhenConfiscated: true, itemWhenConfiscated: Destroyed}
  Swapped: {like: Destroyed, addItemToInventoryWhenConfiscated: true}
)");
    TrunkItemSO& kept = Asset<TrunkItemSO>("Kept");
    EXPECT_EQ(Asset<TrunkItemSO>("Destroyed").GetItemOnConfiscate(), nullptr);
    EXPECT_EQ(kept.GetItemOnConfiscate(), &kept);
    EXPECT_EQ(Asset<TrunkItemSO>("Swapped").GetItemOnConfiscate(), &kept);
}

}  // namespace
}  // namespace Kelmor
