#include <optional>

#include "engine/platform/Files.h"
#include "orvex/utility/csv/CsvConverter.h"
#include "support/GameTest.h"

namespace Orvex {
namespace {

using namespace std::string_literals;
using testing::ElementsAre;
using CsvConverterTest = Testing::GameTest;

struct Van {
    static void Describe(Engine::Type<Van>& type) {
        type.Field("MaxSpeed", &Van::maxSpeed)
            .Field("Seats", &Van::seats)
            .Field("Taxed", &Van::taxed)
            .Field("Name", &Van::name);
    }
    bool operator==(const Van&) const = default;

    float maxSpeed = 50;
    std::optional<int> seats;
    bool taxed = false;
    std::string name;
};

TEST(CsvReader, CutsALineIntoFields) {
    const std::pair<const char*, std::vector<std::string>> cases[] = {
        {"a,,b", {"a", "", "b"}},
        {",a", {"", "a"}},
        {"a,b,\r\nc", {"a", "b"}},
        {"\na", {}},
        {" a , 5\" nail", {" a ", " 5\" nail"}},
        {"\"x,y\",z", {"x,y", "z"}},
        {"\"\",\"say \"\"eel\"\"\"", {"", "say \"eel\""}},
        {"\"two\nlines\",b", {"two\nlines", "b"}},
        {"\"a\"b", {"a", "b"}},
        {"\"open,b", {"\"open", "b"}},
        {"\"open\n\"next line\"", {"\"open"}},
    };
    for (const auto& [text, fields] : cases) EXPECT_EQ(CsvReader(text).ReadLine().fields, fields) << text;
}

TEST_F(CsvConverterTest, ReadsATableByItsHeader) {
    const std::string table =
        "taxed, name, Max Speed, #Seats, Colour, taxed\nfalse,Bob, 12.5 ,9,red,TRUE\n\n,Al,fast,9,red";
    EXPECT_THAT(CsvConverter::LoadObjects<Van>(CsvReader(table), false),
                ElementsAre(Van{12.5f, {}, true, "Bob"}, Van{0, {}, false, "Al"}));
    EXPECT_THAT(TakeWarnings(), ElementsAre());

    CsvConverter::SetSurpressWarnings(false);
    CsvConverter::LoadObjects<Van>(CsvReader("Seats,Name\nfour"), true);
    EXPECT_THAT(TakeWarnings(), ElementsAre("CsvUtil: 'four' is not a valid value for Seats",
                                            "CsvUtil: error parsing line 'four': not enough fields"));
    EXPECT_THROW(CsvConverter::LoadObjects<Van>(CsvReader(""), false), std::runtime_error);
}

TEST_F(CsvConverterTest, ReadsOneObjectFromNamesAndValues) {
    Van van;
    CsvConverter::LoadObject(CsvReader("#Name,\"open\n max speed ,3,extra\nlonely\nName, Bob\""), van);
    EXPECT_EQ(van, (Van{3, {}, false, " Bob\""}));
    EXPECT_THAT(TakeWarnings(), ElementsAre("CsvUtil: ignoring line 'lonely': not enough fields"));
}

TEST_F(CsvConverterTest, QuotesOnlyWhatNeedsIt) {
    EXPECT_EQ(CsvConverter::SaveObjects(std::vector<Van>()), "MaxSpeed,Seats,Taxed,Name\n");
    EXPECT_EQ(CsvConverter::SaveObjects(std::vector<Van>{{0.1f, 2, true, "a;b"}, {50, {}, false, "5\""}}),
              "MaxSpeed,Seats,Taxed,Name\n0.1,2,True,\"a;b\"\n50,,False,\"5\"\"\"");
    EXPECT_EQ(CsvConverter::SaveObject(Van{1, 2, true, "Bob"}), "MaxSpeed,1\nSeats,2\nTaxed,True\nName,Bob");
}

TEST_F(CsvConverterTest, ItsOwnFilesComeBackWhole) {
    const std::vector<Van> vans{
        {1.0f / 3, 2, true, "año, \"el\"\r\nfin"}, {-1e20f, {}, false, ""}, {0, 0, false, "007"}};
    const auto file = DataFolder() / "vans.csv";
    CsvConverter::SaveObjects(vans, file);
    EXPECT_TRUE(Engine::ReadFile(file).starts_with("\xEF\xBB\xBFMax"));
    EXPECT_EQ(CsvConverter::LoadObjects<Van>(file, true), vans);

    Van van;
    CsvConverter::SaveObject(vans[0], file);
    CsvConverter::LoadObject(file, van);
    EXPECT_EQ(van, vans[0]);
    EXPECT_THROW(CsvConverter::LoadObject(DataFolder() / "missing.csv", van), std::runtime_error);
}

TEST_F(CsvConverterTest, AByteOrderMarkTellsTheEncoding) {
    const auto file = DataFolder() / "wide.csv";
    for (const std::string& bytes : {"\xFF\xFE\xF1\0\x3D\xD8\x97\xDE"s, "\xFE\xFF\0\xF1\xD8\x3D\xDE\x97"s,
                                     "\xFF\xFE\0\0\xF1\0\0\0\x97\xF6\x01\0"s}) {
        Engine::WriteFileDurably(file, bytes);
        EXPECT_EQ(CsvReader::Open(file).ReadLine().text, "ñ\U0001F697");
    }
}

}  // namespace
}  // namespace Orvex
