/*
 * Hands its clicks to the view, which decides what they do.
 */
#include "engine/conversation/view/ContinueButton.h"

#include "engine/conversation/view/ConversationView.h"
#include "engine/reflect/Type.h"

namespace Engine {

ENGINE_REGISTER(ContinueButton);

void ContinueButton::Describe(Type<ContinueButton>& type) {
    type.Base<Button>().Required("view", &ContinueButton::view);
}

void ContinueButton::FastForward() {
    view->FastForward();
}

void ContinueButton::OnCreated() {
    Button::OnCreated();
    // The button listens to itself, so a click and a direct call take the same path.
    onClick.AddListener({this, &ContinueButton::FastForward});
}

}  // namespace Engine
