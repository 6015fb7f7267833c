#pragma once

#include <string_view>
#include <utility>

#include "engine/core/Math.h"
#include "engine/input/PointerHandlers.h"
#include "engine/scene/Component.h"
#include "orvex/utility/Utils.h"

namespace Engine {
struct PointerEvent;
class Text;
}  // namespace Engine

namespace Orvex {

/// Shows a note once the pointer has rested on its object. On a mobile screen it deactivates that object, so it belongs
/// on a child of the control.
class Tooltip : public Engine::Component, public Engine::HoverHandler {
public:
    struct TooltipSetting {
        Engine::Vec2 anchorMin{0}, anchorMax{0}, pivot{0};
        bool resetXPos = false, resetYPos = false;
    };

    static void Describe(Engine::Type<Tooltip>& type);

    bool IsTooltipActive() const { return tooltip->IsActive(); }
    void ShowTooltip();
    void HideTooltip();
    void SetDisplayText(std::string_view newText) const;
    /// Only for a note that has a canvas of its own.
    void SetTooltipSortingOrder(int order) const;

    // The note's rectangle.
    Engine::Vec2 GetAnchoredPosition() const;
    Engine::Vec2 GetPivot() const;
    /// The minimum and the maximum.
    std::pair<Engine::Vec2, Engine::Vec2> GetAnchor() const;
    void SetPivotAndPosition(Engine::Vec2 pivot, Engine::Vec2 anchorMin, Engine::Vec2 anchorMax,
                             Engine::Vec2 anchored) const;
    void SetTooltipPivot(const TooltipSetting& setting) const;
    /// Puts it diagonally outside the chosen corner.
    void SetAnchor() const;

protected:
    void OnStarted() override;
    void OnUpdate() override;
    void OnDisabled() override { HideTooltip(); }
    void OnPointerEnter(Engine::PointerEvent&) override { hasEnter = true; }
    void OnPointerExit(Engine::PointerEvent&) override { HideTooltip(); }

private:
    void Initialize();

    Engine::Ref<Engine::Object> tooltip;
    Engine::Ref<Engine::Text> displayText;
    float tooltipDelay = 0.5f;  // seconds
    Utils::DiagonalDirection anchorPosition = Utils::DiagonalDirection::TopLeft;
    float padding = 5;
    float anchorVal = 1;  // How far along the diagonal; 1 is the corner.

    float hovertimer = 0;
    bool hasEnter = false;
    bool hasInit = false;
};

}  // namespace Orvex
