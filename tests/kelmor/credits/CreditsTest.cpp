/*
 * Plays credits in their real scene and checks the column layout, the speed of the roll and the
 * cars that drive past. Play loads the scene and must come before any lookup in it.
 */
#include "engine/text/Text.h"
#include "kelmor/car/CarSO.h"
#include "kelmor/car/RigCar.h"
#include "kelmor/credits/CreditsManager.h"
#include "kelmor/credits/CreditsRollController.h"
#include "support/GameTest.h"

namespace Kelmor {
namespace {

using Engine::Search;
using testing::ElementsAre;

class CreditsTest : public Testing::GameTest {
protected:
    void Play(std::string_view credits) {
        Engine::AllScenes().Load("credits");
        RunFrames(2);
        Find<CreditsManager>("Procession").PlayCredits(&Asset<CreditsDataSO>(credits));
    }

    // The search leaves out inactive objects, so blocks hidden as spare add nothing to the list.
    static std::vector<std::string> ShownTexts(const Engine::Object& object) {
        std::vector<std::string> texts;
        for (const auto* text : object.GetComponentsInChildren<Engine::Text>()) texts.push_back(text->GetText());
        return texts;
    }
};

// The second list has five lines once the carriage return is dropped, counting the empty one. The
// first column takes three (c, d and the empty line) and the second takes e and f.
TEST_F(CreditsTest, DealsNamesIntoColumnsAndHidesSpareBlocks) {
    AddAssets(R"(
CreditsDataSO:
  Short: {assetName: credits, creditsData: [{title: Kit/Yes, nameList: "a\nb"}, {title: Kit/No, nameList: "c\r\nd\n\ne\nf"}]})");
    Play("Short");
    EXPECT_THAT(ShownTexts(Find("Blocks")), ElementsAre("BRENNOCK", "Yes", "a\nb", "No", "c\nd\n", "e\nf"));
}

TEST_F(CreditsTest, RollsAtItsSpeedWhileTheCarsComeOneByOne) {
    constexpr float SPEED = 66, STOP_POSITION = 0.45f;
    Play("Credits");
    EXPECT_EQ(Find<CreditsRollController>("Roll").GetScrollNormalizeValue(), 0);
    RunSeconds(4);
    EXPECT_THAT(ShownTexts(Find("Load")), ElementsAre("DRAWN WITH", "librsvg & Cairo"));

    // The roll travels the height of the blocks plus 0.45 of the window's height. With 4 seconds
    // already gone, the checks fall 0.2 seconds before and after the expected stop: for a way of
    // 6600 that is 99.8 and 100.2 seconds.
    const float way = Find("Blocks").GetTransform().Size().y + STOP_POSITION * Find("Roll").GetTransform().Size().y;
    RunSeconds(way / SPEED - 4.2f);
    EXPECT_FALSE(Find("CloseCredits").IsActive());
    RunSeconds(0.4f);
    EXPECT_TRUE(Find("CloseCredits").IsActive());

    RunSeconds(20);
    std::vector<std::string> cars;
    // The cars are inactive by now, so the search has to include inactive objects. GreenLorry is
    // listed twice because each appearance has its own car.
    for (const auto* car : Find("Procession").GetComponentsInChildren<RigCar>(Search::IncludeInactive)) {
        cars.push_back(car->GetCarSO()->Name());
        EXPECT_FALSE(car->GetObject().IsActive());
        EXPECT_EQ(car->GetObject().Layer(), "Credits");
    }
    EXPECT_THAT(cars, ElementsAre("EelVan", "BlueLorry", "BakeryVan", "GreenLorry", "NurseRunabout", "GreenLorry"));
}

}  // namespace
}  // namespace Kelmor
