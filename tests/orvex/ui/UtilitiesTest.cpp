#include "engine/render/CanvasGroup.h"
#include "engine/scene/Transform.h"
#include "orvex/ui/DoubleClickDetector.h"
#include "orvex/ui/TextLayoutElement.h"
#include "orvex/ui/Tooltip.h"
#include "support/GameTest.h"
#include "support/Player.h"

namespace Orvex {
namespace {

namespace Player = Testing::Player;
using Engine::Vec2;
using UIUtilitiesTest = Testing::GameTest;

TEST_F(UIUtilitiesTest, ATooltipWaitsForTheHoverToLastAndCapsItsWidth) {
    LoadScene(R"(
- name: Screen
  Canvas: {}
  children: [{name: Spot, size: 100, children: [{template: ui/tooltip, Tooltip: {anchorPosition: BottomRight}}]}])");
    auto& tooltip = Find<Tooltip>("Tooltip");
    tooltip.SetDisplayText("A hint that goes on for far longer than one line of a tooltip has room for.");
    for (const float seconds : {0.4f, 0.4f, 0.6f}) {
        Player::MoveTo({1, 1});
        Player::MoveTo(Find("Spot"));
        RunSeconds(seconds);
        EXPECT_EQ(tooltip.IsTooltipActive(), seconds > 0.5f);
    }
    EXPECT_EQ(Find("Hint").GetTransform().Size().x, Find<TextLayoutElement>("Hint").MaxWidth());

    tooltip.SetAnchor();
    EXPECT_EQ(tooltip.GetAnchor().first, Vec2(1, 0));
    EXPECT_EQ(tooltip.GetPivot(), Vec2(0, 1));
    EXPECT_EQ(tooltip.GetAnchoredPosition(), Vec2(5, -5));
}

TEST_F(UIUtilitiesTest, OnlyQuickClicksAreADoubleClick) {
    LoadScene("- {name: Screen, Canvas: {}, HitArea: {}, DoubleClickDetector: {}}");
    int count = 0;
    Find<DoubleClickDetector>("Screen").RegisterEvent([&count] { ++count; });
    for (const float gap : {0.1f, 0.21f}) {
        RunSeconds(1);
        Player::Click(Find("Screen"));
        RunSeconds(gap);
        Player::Click(Find("Screen"));
        EXPECT_EQ(count, 1) << gap;
    }
}

TEST_F(UIUtilitiesTest, ThePulseGoesRoundAndRound) {
    LoadScene("- {name: Hint, CanvasGroup: {}, CanvasFadeInOutAnimation: {canvasGroup: ., ease: Linear}}");
    RunSeconds(0.5f);
    for (const float alpha : {0.5f, 1.0f, 0.5f, 0.5f, 1.0f}) {
        EXPECT_NEAR(Find<Engine::CanvasGroup>("Hint").Alpha(), alpha, 0.05f);
        RunSeconds(1);
    }
}

}  // namespace
}  // namespace Orvex
