/*
 * Checks how sound recipes are parsed into timed layers, and how waveforms are mixed, looped and
 * levelled. The waveforms are mostly a few samples long, so that each expected value can be worked
 * out by hand.
 */
#include <gmock/gmock.h>

#include "content/cook/sound/Recipe.h"
#include "content/cook/sound/Waveform.h"
#include "engine/content/Node.h"

namespace Cook {
namespace {

using testing::DoubleEq;
using testing::ElementsAre;

constexpr double SAMPLE = 1.0 / Waveform::SAMPLE_RATE;

Waveform Mono(const std::vector<float>& samples) {
    return Waveform(1, {reinterpret_cast<const char*>(samples.data()), samples.size() * sizeof(float)});
}

TEST(Recipe, ReadsClipsWithTheirLayersAndRunsOfTimes) {
    // A run such as 0.1..0.3/0.1 gives a start at each step of 0.1, its end included, after the
    // lone 0. The last start is compared loosely, as sums of 0.1 are not exact.
    const auto recipes = Recipe::Parse("a.sox",
                                       "[tick]\n0 0.1..0.3/0.1: synth 1 sawtooth 90:60 # three more\n"
                                       "[hum]\nlevel: -30\nloop: 2\n0: synth 3 sine 50\nmix: reverb\n");
    ASSERT_EQ(recipes.size(), 2u);
    EXPECT_THAT(recipes[0].layers.at(0).starts, ElementsAre(0, 0.1, 0.2, DoubleEq(0.3)));
    EXPECT_THAT(recipes[0].layers.at(0).chain.words, ElementsAre("synth", "1", "sawtooth", "90:60"));
    EXPECT_FALSE(recipes[0].loopLength);
    EXPECT_EQ(recipes[1].heading, "hum");
    EXPECT_EQ(recipes[1].level, -30);
    EXPECT_EQ(recipes[1].loopLength, 2);
    EXPECT_EQ(recipes[1].mix.line, 7);
}

TEST(Recipe, NamesTheLineOfAFault) {
    for (const std::string fault : {"synth 1 sine", "soon: synth 1 sine", "0: synth sine 440", "0..1/0: synth 1 sine",
                                    "0..1: synth 1 sine", "level: 3", "loop:", "[empty]"}) {
        EXPECT_THAT([&] { Recipe::Parse("a.sox", "0: synth 1 sine\n" + fault); },
                    testing::ThrowsMessage<Engine::ContentError>(testing::StartsWith("a.sox:2: ")))
            << fault;
    }
}

TEST(Waveform, ALoopCarriesItsTailIntoItsStart) {
    Waveform loop = Mono({1, 2, 3});
    loop.Add(Mono({10, 20, 30}), 2 * SAMPLE);
    // The mix is 1, 2, 13, 20, 30 by now. Wrapping at three samples adds 20 and 30 to the first
    // two, which gives 21, 32, 13.
    loop.WrapAt(3 * SAMPLE);
    EXPECT_EQ(loop.Bytes(), Mono({21, 32, 13}).Bytes());
}

TEST(Waveform, ReachesItsLevelUnlessThePeakWouldPassTheCeiling) {
    Waveform steady = Mono(std::vector<float>(Waveform::SAMPLE_RATE, 0.5f));
    steady.SetLevel(-20, -6);
    // A constant signal peaks at its own level, far below the ceiling. For the click the ceiling
    // of -6 decides instead.
    EXPECT_NEAR(steady.Peak(), -20, 0.01);

    Waveform click = Mono({0.1f});
    click.SetLevel(-20, -6);
    EXPECT_NEAR(click.Peak(), -6, 0.01);

    EXPECT_THROW(Mono({0, 0}).SetLevel(-20, -6), std::runtime_error);
}

}  // namespace
}  // namespace Cook
