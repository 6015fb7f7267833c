/*
 * Entering the object sets a flag, and while it is set each update adds to a timer that shows the
 * note once the delay is reached. Leaving the object or being disabled goes through HideTooltip,
 * which also clears flag and timer, so the next hover waits the full delay again. The other
 * methods read and place the note's rectangle or change its text and sorting order.
 */
#include "orvex/ui/Tooltip.h"

#include "engine/core/Application.h"
#include "engine/core/Time.h"
#include "engine/input/PointerEvent.h"
#include "engine/platform/Screen.h"
#include "engine/reflect/Type.h"
#include "engine/render/Canvas.h"
#include "engine/scene/Transform.h"
#include "engine/text/Text.h"

namespace Orvex {

ENGINE_REGISTER(Tooltip);

void Tooltip::Describe(Engine::Type<Tooltip>& type) {
    type.Required("tooltip", &Tooltip::tooltip)
        .Field("displayText", &Tooltip::displayText)
        .Field("tooltipDelay", &Tooltip::tooltipDelay)
        .Field("anchorPosition", &Tooltip::anchorPosition)
        .Field("padding", &Tooltip::padding)
        .Field("anchorVal", &Tooltip::anchorVal)
        .Action("ShowTooltip", &Tooltip::ShowTooltip)
        .Action("HideTooltip", &Tooltip::HideTooltip)
        .Action("SetDisplayText", &Tooltip::SetDisplayText)
        .Action("SetTooltipSortingOrder", &Tooltip::SetTooltipSortingOrder)
        .Action("SetAnchor", &Tooltip::SetAnchor);
}

void Tooltip::ShowTooltip() {
    // This must come before showing, because its first run hides the note; left to OnStarted, it
    // could hide a note that was already asked for.
    Initialize();
    tooltip->SetActive(true);
}

void Tooltip::HideTooltip() {
    hovertimer = 0;
    // Without this, OnUpdate would go on counting and show the note again while the pointer still
    // rests on the object.
    hasEnter = false;
    tooltip->SetActive(false);
}

void Tooltip::SetDisplayText(std::string_view newText) const {
    displayText->SetText(newText);
}

void Tooltip::SetTooltipSortingOrder(int order) const {
    if (auto* canvas = tooltip->GetComponent<Engine::Canvas>()) canvas->SetSortingOrder(order);
}

Engine::Vec2 Tooltip::GetAnchoredPosition() const {
    return tooltip->GetTransform().AnchoredPosition();
}

Engine::Vec2 Tooltip::GetPivot() const {
    return tooltip->GetTransform().Pivot();
}

std::pair<Engine::Vec2, Engine::Vec2> Tooltip::GetAnchor() const {
    return {tooltip->GetTransform().AnchorMin(), tooltip->GetTransform().AnchorMax()};
}

void Tooltip::SetPivotAndPosition(Engine::Vec2 pivot, Engine::Vec2 anchorMin, Engine::Vec2 anchorMax,
                                  Engine::Vec2 anchored) const {
    Engine::Transform& rect = tooltip->GetTransform();
    rect.SetPivot(pivot);
    rect.SetAnchors(anchorMin, anchorMax);
    rect.SetAnchoredPosition(anchored);
}

void Tooltip::SetTooltipPivot(const TooltipSetting& setting) const {
    // An axis that is not reset keeps its old number, which then counts from the new anchors.
    const Engine::Vec2 position = GetAnchoredPosition();
    SetPivotAndPosition(setting.pivot, setting.anchorMin, setting.anchorMax,
                        {setting.resetXPos ? 0 : position.x, setting.resetYPos ? 0 : position.y});
}

void Tooltip::SetAnchor() const {
    using enum Utils::DiagonalDirection;
    // Points from the centre to the chosen corner; TopLeft gives (-1, 1).
    const Engine::Vec2 outwards(anchorPosition == TopRight || anchorPosition == BottomRight ? 1 : -1,
                                anchorPosition == TopLeft || anchorPosition == TopRight ? 1 : -1);
    // TopLeft with an anchorVal of 1 gives 0.5 + (-0.5, 0.5) = (0, 1), the corner itself; 0.5
    // would give the centre.
    const Engine::Vec2 anchor = 0.5f + outwards * (anchorVal - 0.5f);
    // The pivot is the note's opposite corner, (1, 0) for TopLeft, so the note extends away from
    // the object, and a padding of 5 moves it by (-5, 5).
    SetPivotAndPosition(0.5f - outwards * 0.5f, anchor, anchor, outwards * padding);
}

void Tooltip::OnStarted() {
    Initialize();
    if (Engine::Service<Engine::Screen>().IsMobile()) GetObject().SetActive(false);
}

void Tooltip::OnUpdate() {
    if (!hasEnter) return;
    hovertimer += Engine::Time::Delta();
    if (hovertimer >= tooltipDelay) ShowTooltip();
}

void Tooltip::Initialize() {
    if (!std::exchange(hasInit, true)) tooltip->SetActive(false);
}

}  // namespace Orvex
