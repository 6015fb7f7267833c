#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/content/Asset.h"
#include "kelmor/gameplay/configuration/MessageType.h"
#include "orvex/localization/LocTextHelper.h"

namespace Kelmor {

class DialogCharacterSO;

/// One line spoken at the cash desk, outside any conversation. Content may write "[speaker, term, expression]".
struct DialogBalloonFeedback {
    static void Describe(Engine::Type<DialogBalloonFeedback>& type);

    std::string FeedbackText() const;
    bool IsValidFeedback() const { return !FeedbackText().empty(); }

    Engine::Ref<DialogCharacterSO> characterSO;
    Orvex::LocTextHelper feedbackKey;
    std::string expression = "Idle";

private:
    void CheckExpression(Engine::Findings& findings) const;
};

/// The lines for one situation at the cash desk, in the order they are spoken.
struct DialogBalloonFeedbackSet {
    static void Describe(Engine::Type<DialogBalloonFeedbackSet>& type);

    bool IsMatchMessageType(std::string_view name) const;
    bool IsValidFeedback() const { return !feedbackSequences.empty(); }

    MessageType messageType = MessageType::IncorrectChange;
    std::vector<DialogBalloonFeedback> feedbackSequences;
};

}  // namespace Kelmor
