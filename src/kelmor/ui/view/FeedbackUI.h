#pragma once

#include <string>
#include <vector>

#include "engine/scene/Component.h"
#include "kelmor/gameplay/configuration/MessageType.h"

namespace Engine {
class Animator;
class Text;
}  // namespace Engine

namespace Kelmor {

struct FeedbackMessage {
    static void Describe(Engine::Type<FeedbackMessage>& type);

    MessageType messageType{};
    std::string messageText;
};

/// A panel that shows the message for a situation at the cash desk, and puts itself away after a while.
class FeedbackUI : public Engine::Component {
public:
    static void Describe(Engine::Type<FeedbackUI>& type);

    /// The last message of that type counts. With none, the text stays as it was.
    void FeedbackShowActive(MessageType messageType);
    void FeedbackShowDeactive() const { GetObject().SetActive(false); }

private:
    Engine::Routine CloseLater();

    float feedbackShowTime = 0;       // seconds
    float feedbackDeactiveDelay = 0;  // Seconds that the closing animation is given.
    Engine::Ref<Engine::Text> feedbackText;
    std::vector<FeedbackMessage> feedbackMessages;
    Engine::Ref<Engine::Animator> anim;
};

}  // namespace Kelmor
