#pragma once

#include "engine/ui/widgets/Selectable.h"

namespace Engine {

/// A control that is clicked.
class Button : public Selectable, public ClickHandler {
public:
    static void Describe(Type<Button>& type);

    /// A click from code, without the pressed look. Like the player's, it does nothing unless the button can interact.
    void Click();

    WiredEvent onClick;
    /// Whether every press of a quick series (a double click) is a click. A button whose meaning changes as it is
    /// clicked takes the first of each pair, so that a double click does not do both, and quick taps still go on.
    bool takesRepeatedClicks = true;

protected:
    void OnPointerClick(PointerEvent& event) override;
};

}  // namespace Engine
