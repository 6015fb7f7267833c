/*
 * Forwards to the panels of a view: state and completion concern the focused panel, while speed is
 * set on all of them, so it holds when the speaker changes.
 */
#include "engine/conversation/view/LineTypewriter.h"

#include "engine/conversation/view/ConversationView.h"
#include "engine/conversation/view/LinePanel.h"
#include "engine/reflect/Type.h"
#include "engine/text/Typewriter.h"

namespace Engine {

ENGINE_REGISTER(LineTypewriter);

void LineTypewriter::Describe(Type<LineTypewriter>& type) {
    type.Required("view", &LineTypewriter::view);
}

bool LineTypewriter::IsPlaying() const {
    // Null while no panel has the focus, as after the view closes, which counts as not playing.
    const LinePanel* panel = view->FocusedPanel();
    return panel && panel->IsTyping();
}

void LineTypewriter::Stop() {
    if (LinePanel* panel = view->FocusedPanel()) panel->CompleteText();
}

void LineTypewriter::SetCharactersPerSecond(float speed) {
    for (const auto& panel : view->Panels()) panel->GetTypewriter().SetCharactersPerSecond(speed);
}

}  // namespace Engine
