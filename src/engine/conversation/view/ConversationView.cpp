/*
 * Routes what the runner says to the panels and the menu. A line goes to the panel that its
 * actor's name is mapped to, which takes the focus from the others, and a pick from the menu goes
 * back to the runner. The focused panel is remembered, because fast-forwarding depends on whether
 * it is still typing.
 */
#include "engine/conversation/view/ConversationView.h"

#include <algorithm>

#include "engine/conversation/database/DialogueDatabase.h"
#include "engine/conversation/view/ChoiceMenu.h"
#include "engine/conversation/view/LinePanel.h"
#include "engine/reflect/Type.h"
#include "engine/text/Typewriter.h"

namespace Engine {

void ConversationView::Describe(Type<ConversationView>& type) {
    type.Required("panels", &ConversationView::panels).Required("menu", &ConversationView::menu);
}

void ConversationView::Open() {
    panelNumbers.clear();
    for (const auto& panel : panels) panel->OpenOnStartConversation({}, nullptr);
}

void ConversationView::ShowLine(const SpokenLine& line) {
    focusedPanel = &PanelOf(*line.entry);
    for (const auto& panel : panels) {
        if (panel != focusedPanel) panel->Unfocus();
    }
    focusedPanel->Focus();
    focusedPanel->ShowLine(line);
}

void ConversationView::ShowChoices(const ConversationRunner::Entries& choices) {
    std::vector<SpokenLine> lines;
    for (const ConversationEntry* choice : choices) lines.push_back(Runner().MakeLine(*choice));
    menu->Open(lines, {this, [this](const ConversationEntry& choice) { Runner().Choose(choice); }});
}

void ConversationView::SetTypingPaused(bool paused) {
    for (const auto& panel : panels) paused ? panel->GetTypewriter().Pause() : panel->GetTypewriter().Resume();
}

void ConversationView::CloseNow() {
    menu->Close();
    // From here `FocusedPanel` gives null until another line is shown.
    focusedPanel = nullptr;
    for (const auto& panel : panels) panel->OnHidden();
}

void ConversationView::FastForward() {
    // While the runner cannot continue, even a half-typed line is not completed.
    if (!Runner().CanContinue()) return;
    if (focusedPanel && focusedPanel->IsTyping()) return focusedPanel->CompleteText();
    OnContinue();
}

int ConversationView::NumberOf(const LinePanel& panel) const {
    // The second panel has index 1 and so number 1 + 3 = 4.
    return static_cast<int>(std::ranges::find(panels, &panel, &Ref<LinePanel>::Get) - panels.begin()) +
           FIRST_PANEL_NUMBER;
}

LinePanel* ConversationView::FocusedPanel() const {
    return focusedPanel.Get();
}

LinePanel& ConversationView::PanelOf(const ConversationEntry& entry) const {
    const DialogueRecord* actor = Runner().Database().FindActor(entry.actorId);
    const auto number = actor ? panelNumbers.find(actor->name) : panelNumbers.end();
    // Number 4 picks index 1. Number 0 gives -3, which is raised to 0, and an actor that is
    // unknown or has no number gets index 0 as well. A number past the last panel makes `at`
    // throw.
    return *panels.at(number == panelNumbers.end() ? 0 : std::max(number->second - FIRST_PANEL_NUMBER, 0));
}

}  // namespace Engine
