/*
 * Shows a panel with the text chosen by message type, and starts a routine that closes it in two
 * steps: first the closing animation, then, after a delay, hiding the object itself.
 */
#include "kelmor/ui/view/FeedbackUI.h"

#include "engine/animation/Animator.h"
#include "engine/reflect/Type.h"
#include "engine/text/Text.h"

namespace Kelmor {

void FeedbackMessage::Describe(Engine::Type<FeedbackMessage>& type) {
    type.Required("messageType", &FeedbackMessage::messageType).Required("messageText", &FeedbackMessage::messageText);
}

ENGINE_REGISTER(FeedbackUI);

void FeedbackUI::Describe(Engine::Type<FeedbackUI>& type) {
    type.Field("feedbackShowTime", &FeedbackUI::feedbackShowTime)
        .Field("feedbackDeactiveDelay", &FeedbackUI::feedbackDeactiveDelay)
        .Field("feedbackMessages", &FeedbackUI::feedbackMessages)
        .Required("feedbackText", &FeedbackUI::feedbackText)
        .Required("anim", &FeedbackUI::anim)
        .Action("FeedbackShowActive", &FeedbackUI::FeedbackShowActive)
        .Action("FeedbackShowDeactive", &FeedbackUI::FeedbackShowDeactive);
}

void FeedbackUI::FeedbackShowActive(MessageType messageType) {
    GetObject().SetActive(true);
    for (const FeedbackMessage& message : feedbackMessages) {
        if (message.messageType == messageType) feedbackText->SetText(message.messageText);
    }
    StartRoutine(CloseLater());
}

// With a show time of 3 and a delay of 0.5, the trigger is set after 3 seconds and the panel is
// hidden at 3.5. The delay has to cover the closing animation, since hiding the object cuts it
// off.
Engine::Routine FeedbackUI::CloseLater() {
    co_await Engine::Wait::Seconds(feedbackShowTime);
    anim->SetTrigger("closeFeedbackPanel");
    co_await Engine::Wait::Seconds(feedbackDeactiveDelay);
    FeedbackShowDeactive();
}

}  // namespace Kelmor
