/*
 * Formats a record's fields as text, with values unquoted and the pattern's doubled braces coming
 * out as single ones.
 */
#include "kelmor/dialog_system/authoring/DialogExportRecord.h"

#include <fmt/format.h>

namespace Kelmor {

std::string DialogExportRecord::ToString() const {
    return fmt::format(
        "DialogExportRecord {{ ConversationTitle = {}, DialogueId = {}, ActorName = {}, DialogueText = {}, "
        "Expressions = {} }}",
        ConversationTitle, DialogueId, ActorName, DialogueText, Expressions);
}

}  // namespace Kelmor
