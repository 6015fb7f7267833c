#pragma once

#include <map>
#include <vector>

#include "engine/conversation/ConversationRunner.h"

namespace Engine {

class ChoiceMenu;
class LinePanel;

/// Shows the conversations of the runner above it: each line in its speaker's panel, and choices in a menu.
class ConversationView : public Component {
public:
    /// The panel number of the first panel. Those below it mean "the default", which is that panel too.
    static constexpr int FIRST_PANEL_NUMBER = 3;

    static void Describe(Type<ConversationView>& type);

    // For the runner.
    virtual void Open();
    /// May change the line, before anybody else hears of it.
    virtual void OnConversationLine(SpokenLine&) {}
    void ShowLine(const SpokenLine& line);
    void ShowChoices(const ConversationRunner::Entries& choices);
    void SetTypingPaused(bool paused);
    virtual void CloseNow();

    /// Completes a line that is being typed, or else continues.
    void FastForward();
    virtual void OnContinue() { Runner().Continue(); }

    /// Lasts until the next conversation opens.
    void SetPanelNumber(const std::string& actorName, int number) { panelNumbers[actorName] = number; }
    int NumberOf(const LinePanel& panel) const;
    const std::vector<Ref<LinePanel>>& Panels() const { return panels; }
    LinePanel* FocusedPanel() const;

protected:
    ConversationRunner& Runner() const { return ConversationRunner::Of(*this); }

private:
    LinePanel& PanelOf(const ConversationEntry& entry) const;

    std::vector<Ref<LinePanel>> panels;
    Ref<ChoiceMenu> menu;

    std::map<std::string, int> panelNumbers;
    Ref<LinePanel> focusedPanel;
};

}  // namespace Engine
