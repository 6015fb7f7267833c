/*
 * Holds a line in `waitingText` until its typing begins, at once or later, and then hands it to
 * the typewriter. `linesShown` numbers the lines, so that a late start can be told from a current
 * one. Hiding the panel drops a line that is still waiting.
 */
#include "engine/conversation/view/LinePanel.h"

#include "engine/animation/Animator.h"
#include "engine/reflect/Type.h"
#include "engine/text/Text.h"
#include "engine/text/Typewriter.h"

namespace Engine {

void LinePanel::Describe(Type<LinePanel>& type) {
    type.Required("body", &LinePanel::body)
        .Required("nameText", &LinePanel::nameText)
        .Required("typewriter", &LinePanel::typewriter)
        .Field("animator", &LinePanel::animator)
        .Field("showTrigger", &LinePanel::showTrigger);
}

void LinePanel::OpenOnStartConversation(const std::string& speakerName, Speaker*) {
    nameText->SetText(speakerName);
    ClearText();
}

void LinePanel::ShowLine(const SpokenLine& line) {
    nameText->SetText(line.speakerName);
    waitingText = line.text;
    ++linesShown;
    SetSubtitleTextContent(line);
}

void LinePanel::ClearText() {
    typewriter->Stop();
    if (Text* label = typewriter->GetComponent<Text>()) label->SetText("");
}

void LinePanel::PlayShowAnimation() {
    if (!animator) return;
    animator->Rebind();
    animator->SetTrigger(showTrigger);
}

bool LinePanel::IsTyping() const {
    return waitingText || typewriter->IsPlaying();
}

void LinePanel::CompleteText() {
    // A line still waiting must reach the typewriter first, or `Stop` would have nothing of it to
    // finish.
    BeginTyping(linesShown);
    typewriter->Stop();
}

Typewriter& LinePanel::GetTypewriter() const {
    return *typewriter;
}

void LinePanel::BeginTyping(unsigned line) {
    if (line != linesShown) return;
    // Taking the text out keeps a second call for the same line from typing it again.
    if (const auto text = std::exchange(waitingText, std::nullopt)) typewriter->Play(*text);
}

void LinePanel::Hide() {
    waitingText.reset();
    body->SetActive(false);
}

}  // namespace Engine
