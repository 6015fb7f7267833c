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
    /// Whether the later presses of a quick series (a double click) are clicks too. A button whose meaning changes as
    /// it is clicked takes only the first, so that a double click does not do both.
    bool takesRepeatedClicks = true;

protected:
    void OnPointerClick(PointerEvent& event) override;
};

}  // namespace Engine
