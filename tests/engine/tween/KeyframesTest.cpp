/*
 * Exercises the easing functions and the curves, the latter read from YAML text through ReadCurve,
 * so parsing and evaluation are tested together.
 */
#include <gtest/gtest.h>

#include "engine/reflect/Type.h"
#include "engine/tween/Keyframes.h"

namespace Engine {
namespace {

Curve ReadCurve(std::string_view yaml) {
    Curve curve;
    Reader().Read(curve, ParseYaml(yaml, "curve.yaml"));
    return curve;
}

TEST(EaseTest, EachRunsFromZeroToOneWithoutAJump) {
    for (const Enumerator& named : Enumerators<Ease>()) {
        const auto ease = static_cast<Ease>(named.number);
        // Step is one jump, so the limit of 0.02 per thousandth can't hold for it.
        if (named.name.empty() || ease == Ease::Step) continue;
        for (int step = 0; step < 1000; ++step) {
            ASSERT_NEAR(Eased(ease, step / 1000.0f), Eased(ease, (step + 1) / 1000.0f), 0.02f) << named.name << step;
        }
    }
    EXPECT_FLOAT_EQ(Eased(Ease::InQuad, 0.5f), 0.25f);
    // A third of the way is sin(30°) = 0.5.
    EXPECT_NEAR(Eased(Ease::OutSine, 1 / 3.0f), 0.5f, 1e-6f);
    EXPECT_GT(Eased(Ease::OutBack, 0.6f), 1.05f);
}

TEST(KeyframesTest, MeetsItsKeysExactlyAndNeverOvershoots) {
    const Curve curve = ReadCurve("{0: 0, 0.1: 0.9, 0.8: 1, 1: 1}");
    EXPECT_EQ(curve.Evaluate(-1), 0);
    EXPECT_EQ(curve.Evaluate(0.1f), 0.9f);
    // The keys at 0.8 and 1 are equal, so the curve has to stay flat between them.
    EXPECT_EQ(curve.Evaluate(0.9f), 1);
    EXPECT_EQ(curve.Evaluate(2), 1);
    for (int step = 0; step < 100; ++step) {
        ASSERT_LE(curve.Evaluate(step / 100.0f), curve.Evaluate((step + 1) / 100.0f)) << step;
    }
}

TEST(KeyframesTest, ACycleDoesNotPauseAtItsSeam) {
    const Curve sway = ReadCurve("[0, 1, 0, -1, 0]");
    // Keys without times are spread evenly, here 0.25 apart. Equal first and last values make a
    // cycle, so it leaves 0 as steeply as it reaches 0.5; [0, 1] starts flat instead.
    EXPECT_NEAR(sway.Evaluate(0.01f), sway.Evaluate(0.49f), 1e-5f);
    EXPECT_NEAR(ReadCurve("[0, 1]").Evaluate(0.01f), 0, 1e-3f);
}

TEST(KeyframesTest, AnEaseShapesTheWayIntoItsKey) {
    const Curve curve = ReadCurve("{0: 0, 0.5 Linear: 4, 1 Step: 9}");
    EXPECT_FLOAT_EQ(curve.Evaluate(0.125f), 1);
    // Step holds the 4 until its own key.
    EXPECT_FLOAT_EQ(curve.Evaluate(0.99f), 4);
    EXPECT_FLOAT_EQ(ReadCurve("InQuad").Evaluate(0.5f), 0.25f);
}

TEST(KeyframesTest, RefusesBrokenKeys) {
    for (const char* yaml :
         {"[]", "{0.5: 1, 0.2: 0}", "{0: 0, 2: 1}", "{soon: 1}", "{-1: 0}", "{1 Wobbly: 1}", "[a]"}) {
        EXPECT_THROW(ReadCurve(yaml), ContentError) << yaml;
    }
}

}  // namespace
}  // namespace Engine
