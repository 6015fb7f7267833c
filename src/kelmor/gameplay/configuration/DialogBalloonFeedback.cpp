/*
 * Describes cash desk lines and their sets to the content reader, and checks each line's
 * expression against the driver configuration. A set is then found by the name of its message
 * type.
 */
#include "kelmor/gameplay/configuration/DialogBalloonFeedback.h"

#include <algorithm>

#include "engine/reflect/Type.h"
#include "kelmor/dialog_system/actor/DialogCharacterSO.h"
#include "kelmor/gameplay/configuration/DriverConfigurationSO.h"

namespace Kelmor {

void DialogBalloonFeedback::Describe(Engine::Type<DialogBalloonFeedback>& type) {
    type.Field("characterSO", &DialogBalloonFeedback::characterSO)
        .Field("feedbackKey", &DialogBalloonFeedback::feedbackKey)
        .Field("expression", &DialogBalloonFeedback::expression)
        .ShortForm([](DialogBalloonFeedback& self, const Engine::Node& node, Engine::Reader& reader) {
            // The argument order is the order of the items in the short form, so changing it would
            // change how existing content is read.
            reader.ReadItems(node, self.characterSO, self.feedbackKey, self.expression);
        })
        .Rule(&DialogBalloonFeedback::CheckExpression);
}

std::string DialogBalloonFeedback::FeedbackText() const {
    return feedbackKey.Text();
}

void DialogBalloonFeedback::CheckExpression(Engine::Findings& findings) const {
    // The match is exact. With an empty dialogExpression list even the default "Idle" is reported.
    if (std::ranges::count(DriverConfigurationSO::Instance().dialogExpression, expression) == 0) {
        findings.Error("'" + expression + "' is not in the driver configuration's dialogExpression", "expression");
    }
}

void DialogBalloonFeedbackSet::Describe(Engine::Type<DialogBalloonFeedbackSet>& type) {
    type.Required("messageType", &DialogBalloonFeedbackSet::messageType)
        .Field("feedbackSequences", &DialogBalloonFeedbackSet::feedbackSequences);
}

// Compares with the enumerator's own name, so renaming an enumerator also changes which text finds
// the set.
bool DialogBalloonFeedbackSet::IsMatchMessageType(std::string_view name) const {
    return Engine::EnumName(messageType) == name;
}

}  // namespace Kelmor
