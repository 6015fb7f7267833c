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

protected:
    void OnPointerClick(PointerEvent& event) override;
};

}  // namespace Engine
