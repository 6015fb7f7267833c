/*
 * Turns pointer clicks and clicks from code into onClick, both by way of Click and its check.
 */
#include "engine/ui/widgets/Button.h"

#include "engine/reflect/Type.h"

namespace Engine {

ENGINE_REGISTER(Button);

void Button::Describe(Type<Button>& type) {
    type.Base<Selectable>()
        .Field("onClick", &Button::onClick)
        .Field("takesRepeatedClicks", &Button::takesRepeatedClicks)
        .Action("Click", &Button::Click);
}

void Button::Click() {
    if (CanInteract()) onClick.Invoke();
}

void Button::OnPointerClick(PointerEvent& event) {
    // Without repeated clicks, counts 1 and 3 pass while 2 and 4 do nothing.
    if (event.IsLeftButton() && (takesRepeatedClicks || event.clickCount % 2 == 1)) Click();
}

}  // namespace Engine
