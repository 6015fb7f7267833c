/*
 * Checks the data printed on documents: how citizen cards are drawn, which permit fields may be
 * falsified, when the delivery card applies, and how two fields are compared. SetCard defines a
 * driver called Holder with chosen card settings, and Draw then reads one field from a freshly
 * generated card. Because much of this is random, several tests repeat the draw hundreds of times
 * and check either the set of results or a rule that each result must keep.
 */
#include <fmt/format.h>

#include <regex>
#include <set>

#include "engine/text/Text.h"
#include "kelmor/car/CarSO.h"
#include "kelmor/car/CitySO.h"
#include "kelmor/car/DriverSO.h"
#include "kelmor/document/card/DeliveryCard.h"
#include "kelmor/document/data/CitizenDocumentData.h"
#include "kelmor/document/data/DeliveryDocumentData.h"
#include "kelmor/document/data/DocumentDataContainer.h"
#include "kelmor/document/data/DocumentOffenseSettings.h"
#include "kelmor/document/data/TravelDocumentData.h"
#include "kelmor/document/generation/DocumentConfigurationSO.h"
#include "kelmor/gameplay/configuration/GameConfigurationSO.h"
#include "kelmor/gameplay/visit/PaymentData.h"
#include "support/GameTest.h"

namespace Kelmor {
namespace {

using enum DocumentDataType;
using Fields = DocumentOffenseSettings::FieldList;

class DocumentDataTest : public Testing::GameTest {
protected:
    void SetCard(std::string_view fields) {
        // Doubled braces come out of fmt as single ones, so the innermost pair encloses the given
        // fields: citizenData: {birthDate: 5}. The lookup tables are loaded afterwards by the
        // scene.
        AddAssets(fmt::format("DriverSO: {{Holder: {{like: OdoDriver, citizenData: {{{}}}}}}}", fields));
        LoadScene(
            "- {name: Tables, LookupTableLoader: {globalLookupTableSO: GlobalLookupTables, "
            "defaultLookupTableConfigSO: DefaultTables}}");
    }

    // Generates a new card on each call, so two calls in one test may come from different random
    // draws. Fields that must agree with each other can be compared only when the settings fix
    // them.
    static std::string Draw(DocumentDataType field) {
        PaymentData visit;
        visit.carSO = &Asset<CarSO>("Taxi");
        visit.city = &Asset<CitySO>("HavrickCity");
        return Asset<DriverSO>("Holder").GetCitizenData(visit, 1)->GetTextData(field);
    }
};

TEST_F(DocumentDataTest, TheIdNumberIsAreaDigitsAndBirthday) {
    SetCard(
        "randomizeBirthDate: false, birthDate: 5, randomizeBirthMonth: false, birthMonth: 9, "
        "randomizeIdNumber: false, idNumberMidDigits: '047'");
    // The number is made of the area 24, the middle digits 047 with their leading zero kept, then
    // day 05 and month 09.
    EXPECT_EQ(Draw(CitizenNumber), "24-047-0509");
    EXPECT_EQ(Draw(CitizenDoB), "05/09/1931 00:00:00");

    // Too short, not all digits, and empty: each is replaced by three digits, while the area and
    // birthday parts stay as given.
    for (const char* unusable : {"12", "1x3", ""}) {
        const std::string number = DocumentConfigurationSO::BuildIdNumber(5, 9, "31", unusable);
        EXPECT_TRUE(std::regex_match(number, std::regex(R"(31-\d{3}-0509)"))) << number;
    }
    EXPECT_TRUE(std::regex_match(DocumentConfigurationSO::GetRandomOrderNumber(), std::regex(R"(\d{5}1998)")));
}

TEST_F(DocumentDataTest, AFixedDayIsCutToTheMonthThatIsDrawn) {
    SetCard(
        "randomizeBirthMonth: true, randomizeBirthDate: false, birthDate: 31, "
        "randomizeExpired: false, expiredYear: '2001', expiredDay: 31");
    std::set<std::string> dates;
    // If months are drawn evenly, the chance of missing a given one in 200 draws is (11/12)^200,
    // about 3 in 100 million. Day 31 becomes 28 in February 1931, stays 31 in March, and becomes
    // 30 in June.
    for (int visit = 0; visit < 200; ++visit) dates.insert({Draw(CitizenDoB), Draw(CitizenExpiryDate)});
    for (const char* date : {"28/02/1931 00:00:00", "31/03/1931 00:00:00", "30/06/2001 00:00:00"}) {
        EXPECT_TRUE(dates.contains(date)) << date;
    }
}

TEST_F(DocumentDataTest, AFixedYearNeverExpiresAnHonestCard) {
    // No expiredYear is given here, so the year has to come from elsewhere. An expiry on the very
    // date of day 1 still passes.
    SetCard("randomizeExpired: false");
    for (int visit = 0; visit < 300; ++visit) {
        EXPECT_GE(DocumentDataContainer::ReadDate(Draw(CitizenExpiryDate)), GameConfigurationSO::GetDateTime(1));
    }
}

TEST_F(DocumentDataTest, OnlyWhatThePermitShowsIsChosenToBeFalse) {
    // Collects the distinct field lists seen in 200 draws. Sorting makes the same fields in
    // another order count as one choice.
    const auto everyChoice = [](const DocumentOffenseSettings& settings, PermitType permitType) {
        std::set<Fields> choices;
        for (int visit = 0; visit < 200; ++visit) {
            Fields fields = settings.GetInvalidDataList(permitType);
            std::ranges::sort(fields);
            choices.insert(fields);
        }
        return choices;
    };
    // Two fields give 2^2 - 1 = 3 non-empty choices, and the 7 for a delivery permit match three
    // fields, 2^3 - 1.
    EXPECT_EQ(everyChoice({}, PermitType::Personal),
              (std::set<Fields>{{TravelExpiryDate}, {TravelPlate}, {TravelExpiryDate, TravelPlate}}));
    EXPECT_EQ(everyChoice({}, PermitType::Delivery).size(), 7u);

    // A fixed list is filtered by permit type too: of these three, only the weight remains for a
    // delivery and nothing for an emergency. The expected set there holds one empty list and is
    // not itself empty.
    const DocumentOffenseSettings fixed{1, true, {TravelDriverName, CitizenExpiryDate, TravelWeight}};
    EXPECT_EQ(everyChoice(fixed, PermitType::Emergency), std::set{Fields{}});
    EXPECT_EQ(everyChoice(fixed, PermitType::Delivery), std::set{Fields{TravelWeight}});
}

TEST_F(DocumentDataTest, AFalseNameDiffersFromTheTrueOne) {
    TravelDocumentData permit;
    for (int visit = 0; visit < 2000; ++visit) {
        const std::string trueName = permit.GetDriverName();
        // Each round starts from the false name of the round before, so it has to differ from
        // whatever name the permit carries now. The name is copied first because the call changes
        // the permit passed to it.
        permit.MakeInvalidDriverName(permit);
        ASSERT_NE(permit.GetDriverName(), trueName);
    }
    EXPECT_TRUE(permit.IsInvalid(TravelDriverName));
}

TEST_F(DocumentDataTest, TheDeliveryCardIsOnlyForAVisitWithANote) {
    LoadScene("- {name: Note, Text: {}, DeliveryCard: {orderText: .}}");
    auto& card = Find<DeliveryCard>("Note");
    PaymentData visit;
    // A travel permit alone must not bring out the card, even after SetData has run.
    visit.documentDataList = {std::make_shared<TravelDocumentData>()};
    card.SetData(visit);
    EXPECT_FALSE(card.ContainDocument(visit));

    const auto note = std::make_shared<DeliveryDocumentData>();
    note->orderNumber = "407121998";
    visit.documentDataList.push_back(note);
    card.SetData(visit);
    EXPECT_TRUE(card.ContainDocument(visit));
    EXPECT_EQ(Find<Engine::Text>("Note").GetText(), "407121998");
}

TEST_F(DocumentDataTest, TheCheckWarnsOfAFieldThatWouldLookTrue) {
    AddAssets(R"(
OffenseSetupSO:
  Unfair: {offenseSetup: {documentOffenseSettings: {predefinedInvalidDataList: [TravelPlate, TravelCargo]}}}
)");
    const std::vector<std::string> findings = CheckContent();
    // Exactly one finding means that TravelPlate in the same list is accepted and that the rest of
    // the checked content raises nothing.
    ASSERT_EQ(findings.size(), 1u);
    EXPECT_NE(findings[0].find("TravelCargo cannot be falsified"), std::string::npos);
}

TEST_F(DocumentDataTest, FieldsPairByKindAndAgreeByTrimmedText) {
    // Pairing says whether two fields can be compared at all, agreeing whether their texts match.
    // Outer spaces are ignored but case is not, and "HV-1" does not match "HV-11" as a prefix.
    // Equal texts of different kinds do not pair, and neither does an empty weight with a filled
    // one.
    const struct {
        DocumentDataContainer first, second;
        bool pair, agree;
    } CASES[] = {
        {{CitizenName, "Odo Halden"}, {TravelDriverName, "Odo Halden "}, true, true},
        {{CitizenName, "Odo Halden"}, {TravelDriverName, "Odo halden"}, true, false},
        {{TravelPlate, "HV-1"}, {TravelPlate, "HV-11"}, true, false},
        {{TravelPlate, "12"}, {TravelWeight, "12"}, false, false},
        {{TravelWeight, "900"}, {TravelWeight, "950"}, true, false},
        {{TravelWeight, "900"}, {TravelWeight, ""}, false, false},
        {{CitizenExpiryDate, "x"}, {TravelExpiryDate, "x"}, false, false},
        {{TravelExpiryDate, "x"}, {TravelExpiryDate, "x"}, false, false},
        {{CalendarDate, "x"}, {CitizenDoB, "x"}, false, false},
    };
    for (const auto& [first, second, pair, agree] : CASES) {
        EXPECT_EQ(first.IsSameType(second), pair) << second.data;
        // Pairing must not depend on which field comes first, so it is asked both ways.
        EXPECT_EQ(second.IsSameType(first), pair) << second.data;
        EXPECT_EQ(first.IsEqual(second), agree) << second.data;
    }
}

}  // namespace
}  // namespace Kelmor
