/*
 * Checks how YAML text becomes assets, scenes, templates and wired calls, and what is reported
 * when the text is wrong. The sample types describe their fields to the reflection system, and the
 * tests then feed content through the same fixture that builds scenes and compare the resulting
 * objects. Probe components leave notes when they are called, so one string shows which calls ran
 * and in what order. Mistakes are looked for both through the content check, which collects
 * findings, and through loading in the game, which logs errors and carries on.
 */
#include <fmt/format.h>

#include "engine/content/ContentFiles.h"
#include "engine/reflect/Type.h"
#include "engine/scene/Template.h"
#include "support/GameTest.h"
#include "support/Probe.h"

namespace Engine {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using Testing::Probe;
using ContentTest = Testing::GameTest;

// The values are single bits, so a list of names combines them: Fog and Gale make 2 + 8 = 10.
enum class Weather { Fair = 1, Fog = 2, Gale = 8 };

// An element of fittings that names no type becomes a plain Fitting. The rule sees the finished
// object and ties its error to the field weight, so the finding can point at that field's line.
struct Fitting : Tracked {
    static void Describe(Type<Fitting>& type) { type.Field("weight", &Fitting::weight).Rule(&Fitting::Check); }
    void Check(Findings& findings) const {
        if (weight < 0) findings.Error("weighs less than nothing", "weight");
    }
    float weight = 1;
};

// Describing the base as well lets a lamp take weight next to color, in content and in stored
// records.
struct SampleLamp : Fitting {
    static void Describe(Type<SampleLamp>& type) { type.Base<Fitting>().Field("color", &SampleLamp::color); }
    Color color;
};

struct SampleBoat : Asset {
    static void Describe(Type<SampleBoat>& type) {
        // Content that leaves crew out is a mistake, in spite of the default of 0 below.
        type.Required("crew", &SampleBoat::crew)
            .Field("sails", &SampleBoat::sails)
            .Field("tows", &SampleBoat::tows)
            .Field("fittings", &SampleBoat::fittings)
            .Field("model", &SampleBoat::model)
            .Action("SetCrew", [](SampleBoat& self, int crew) { self.crew = crew; });
    }
    int crew = 0;
    Weather sails = Weather::Fair;
    Ref<SampleBoat> tows;
    std::vector<std::shared_ptr<Fitting>> fittings;
    Template<Probe> model;
};

// Registered so that content and stored records can pick the subclass by name.
ENGINE_REGISTER(SampleLamp);
ENGINE_REGISTER(SampleBoat);

TEST_F(ContentTest, AssetsReferToEachOtherAndStartFromOneAnother) {
    // The boats refer to each other, so a reference must work whichever of them is read first. The
    // barge starts from the tug's fields and replaces crew and tows, which is why it has the tug's
    // sails of 10.
    AddAssets(R"(
SampleBoat:
  SampleTug: {crew: 3, sails: [Fog, Gale], tows: SampleBarge, fittings: [{weight: 2}, SampleLamp: {color: rust 0.5}, ~]}
  SampleBarge: {like: SampleTug, crew: 1, tows: SampleTug}
)");
    const auto& tug = Asset<SampleBoat>("SampleTug");
    EXPECT_EQ(tug.tows->tows, &tug);
    EXPECT_EQ(tug.tows->crew, 1);
    EXPECT_EQ(static_cast<int>(tug.tows->sails), 10);
    EXPECT_EQ(dynamic_cast<SampleLamp&>(*tug.fittings.at(1)).color, (Color{181 / 255.f, 83 / 255.f, 60 / 255.f, 0.5f}));
    // A null in the list keeps its place instead of being dropped.
    EXPECT_EQ(tug.fittings.at(2), nullptr);
}

TEST_F(ContentTest, AStoredRecordComesBackWithItsSubclassesAndThrowsWhenDamaged) {
    SampleBoat boat, restored;
    boat.sails = Weather::Gale;
    boat.fittings.push_back(std::make_shared<SampleLamp>());
    boat.fittings[0]->weight = 0.1f;

    Node node = Codec<SampleBoat>::Write(boat);
    EXPECT_EQ(node.At("sails").text, "8");
    // The text is the shortest that gives the same float again; written out as a double, 0.1f
    // would be 0.10000000149.
    EXPECT_EQ(node.At("fittings").children.at(0).At("weight").text, "0.1");
    node.Set("fromANewerVersion", Node::List());
    // Stored mode passes over a field the type does not have, while the same thing in content is a
    // finding.
    Reader reader(nullptr, Reader::Mode::Stored);
    reader.Read(restored, node);
    EXPECT_EQ(restored.sails, Weather::Gale);
    EXPECT_EQ(dynamic_cast<SampleLamp&>(*restored.fittings.at(0)).weight, 0.1f);

    // This is above 2147483647, the largest 32-bit int, and must throw instead of wrapping round.
    node.Set("crew", Node::Scalar("99999999999"));
    EXPECT_THROW(reader.Read(restored, node), ContentError);
}

TEST_F(ContentTest, WiredCallsRunInOrderWithFixedOrPassedArguments) {
    AddAssets("SampleBoat: {SampleTug: {crew: 3}}");
    LoadScene(R"(
- name: A
  Probe: {onPoke: B.Count}
  children:
    - name: B
      Probe:
        onNumber: [.Count, A/Probe.Count: 2, ^.Meet: A, SampleTug.SetCrew, Gone.Count, A.SetActive: false]
- {name: Gone, Probe: {}}
)");
    // The wired call to Gone now has no target. It must be skipped without keeping the SetActive
    // call after it from running.
    Find("Gone").Destroy();
    RunFrames();
    Probe::TakeNotes();
    Find<Probe>("A").onPoke.Invoke();
    // The 7 goes to the calls that fix no argument, so B and SetCrew get it, while A.Count keeps
    // its own 2. Deactivating A comes last and takes its child B along.
    Find<Probe>("B").onNumber.Invoke(7);
    EXPECT_EQ(Probe::TakeNotes(), "B:nothing B:7 A:2 B:met-A A:disabled B:disabled");
    EXPECT_EQ(Asset<SampleBoat>("SampleTug").crew, 7);
}

TEST_F(ContentTest, EachUseOfATemplateHasItsOwnInnerReferences) {
    // Names inside a template must resolve within the copy being made: Twin is that copy's own
    // child, and ../.. leads from Twin over Box back to the root.
    AddFile("templates/pair.yaml", R"(
name: Pair
Probe: {other: Twin, onPoke: [Twin.Meet: Twin]}
children: [{name: Box, children: [{name: Twin, size: 5, Probe: {other: ../..}}]}]
)");
    AddAssets("SampleBoat: {SampleTug: {crew: 3, model: pair}}");
    LoadScene(R"(
- {name: Plain, template: pair}
- {name: Changed, template: pair, overrides: {Twin: {position: [1, 2], Probe: {other: Plain}}}}
)");
    EXPECT_EQ(Find<Probe>("Plain").other->other, &Find<Probe>("Plain"));
    // An override belongs to the scene that writes it, so Plain is looked up there and not inside
    // the template.
    EXPECT_EQ(Find<Probe>("Changed").other->other, &Find<Probe>("Plain"));
    EXPECT_EQ(Find<Transform>("Changed/Box/Twin").Size(), Vec2(5, 5));
    // The override changes the position alone, so the size of 5 by 5 from the template stays.
    EXPECT_EQ(Find<Transform>("Changed/Box/Twin").LocalPosition(), Vec2(1, 2));
    Probe::TakeNotes();

    Probe& made = Asset<SampleBoat>("SampleTug").model.Instantiate(&Find("Plain"));
    made.onPoke.Invoke();
    // The path tells the new copy from the first: Plain has a Twin of its own at Plain/Box/Twin.
    EXPECT_EQ(Probe::TakeNotes(), "Pair:created Pair:enabled Twin:created Twin:enabled Twin:met-Plain/Pair/Box/Twin");
    EXPECT_EQ(Instantiate(Find<Probe>("Changed"), &Find("Changed")).other->other, &Find<Probe>("Plain"));
}

TEST_F(ContentTest, BrokenContentIsReportedWithItsFileAndLineWhetherReadAheadOrNot) {
    std::string laughs = "a0: &a0 [x]\n";
    for (int i = 1; i < 40; ++i) laughs += fmt::format("a{0}: &a{0} [*a{1}, *a{1}]\n", i, i - 1);
    // Few nodes, but each copy of one brings a long key along.
    std::string keys = fmt::format("k0: &k0\n  ? {}\n  : x\n", std::string(10'000, 'k'));
    for (int i = 1; i < 14; ++i) keys += fmt::format("k{0}: &k{0} [*k{1}, *k{1}]\n", i, i - 1);
    // A finding starts with its line number. Some rows need another: scenes/override uses
    // templates/loop, and assets/taken repeats the B1 of assets/required.
    const struct {
        std::string file, text, finding;
    } cases[] = {
        {"scenes/cut", "- name: A\n  size: [1,", "3: bad YAML"},
        {"scenes/deep", std::string(5000, '['), "1: nested too deeply"},
        {"assets/laughs", laughs, "18: aliases expand to too much"},
        {"assets/keys", keys, "15: aliases expand to too much"},
        {"scenes/twice", "- name: A\n  name: B", "2: 'name' is given twice"},
        {"scenes/type", "- name: A\n  Prob: {}", "2: unknown type 'Prob'"},
        {"scenes/kind", "- SampleBoat: {}", "1: SampleBoat is not a component"},
        {"scenes/key", "- nam: A", "1: an object has no field 'nam'"},
        {"scenes/field", "- Probe:\n    others: A", "2: Probe has no field 'others'"},
        {"scenes/object", "- Probe: {other: B}", "1: unknown object 'B'"},
        {"scenes/component", "- Probe: {other: B}\n- name: B", "1: 'B' has no Probe"},
        {"scenes/rivals", "- Probe: {other: B}\n- name: B\n- name: B", "1: 'B' could be B or B"},
        {"scenes/action", "- {name: A, Probe: {onPoke: A.Fly}}", "1: 'A' has no action 'Fly'"},
        {"scenes/argument", "- Probe: {onPoke: [.Count: many]}", "1: expected a whole number, not 'many'"},
        {"scenes/no-argument", "- Probe: {onPoke: .Note}", "1: 'Note' needs an argument"},
        {"scenes/escape", "- template: ../scenes/cut", "1: unknown template '../scenes/cut'"},
        {"templates/loop", "children:\n  - template: loop", "2: template 'loop' includes itself"},
        {"scenes/override", "- template: loop\n  overrides: {X: {}}", "2: the template has no object 'X'"},
        {"assets/required", "SampleBoat:\n  B1: {}", "2: SampleBoat needs 'crew'"},
        {"assets/taken", "SampleBoat:\n  B1: {}", "2: the name 'B1' is taken at assets/required.yaml:2"},
        {"assets/enum", "SampleBoat: {B2: {sails: Calm}}", "1: 'Calm' is not one of Fair, Fog, Gale"},
        {"assets/asset", "SampleBoat: {B3: {tows: Raft}}", "1: unknown SampleBoat 'Raft'"},
        {"assets/like", "SampleBoat: {B4: {like: B4}}", "1: 'B4' is like itself"},
        {"assets/rule", "SampleBoat:\n  B5:\n    fittings:\n      - weight: -1", "4: weighs less than nothing"},
        {"assets/subclass", "SampleBoat: {B6: {fittings: [Probe]}}", "1: Probe is not a Fitting"},
    };
    for (const auto& broken : cases) AddFile(broken.file + ".yaml", broken.text);
    const std::vector<std::string> findings = CheckContent();
    // Other findings may stand beside the expected one; B2, for example, also lacks the required
    // crew.
    for (const auto& broken : cases)
        EXPECT_THAT(findings, Contains(HasSubstr(broken.file + ".yaml:" + broken.finding)));
    // Compares whole lists, so reading ahead may change neither the words nor the order.
    EXPECT_EQ(CheckContent(ReadAhead::Yes), findings);
}

TEST_F(ContentTest, TheGameReportsAMistakeInTheSameWordsAndLoadsTheRest) {
    LoadScene("- {name: A, Probe: {other: Nobody, notesFrames: true}}");
    EXPECT_THAT(TakeErrors(), ElementsAre("scenes/test.yaml:1: unknown object 'Nobody'"));
    // This field comes after the broken one, so it shows that reading went on.
    EXPECT_TRUE(Find<Probe>("A").notesFrames);
}

TEST_F(ContentTest, CallsWiredInACircleFailAtTheirLineAndLeaveOtherCallsWorking) {
    LoadScene("- {name: A, Probe: {onPoke: .Poke, onNumber: .Count}}");
    Probe& probe = Find<Probe>("A");
    EXPECT_THAT([&] { probe.onPoke.Invoke(); },
                testing::ThrowsMessage<ContentError>("scenes/test.yaml:1: 'Poke' is wired in a circle"));
    // The failed call must not leave the probe blocked for its other event.
    probe.onNumber.Invoke(3);
    EXPECT_THAT(Probe::TakeNotes(), HasSubstr("A:3"));
}

}  // namespace
}  // namespace Engine
