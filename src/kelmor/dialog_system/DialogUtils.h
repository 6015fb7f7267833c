#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace Engine {
struct Conversation;
struct ConversationEntry;
}  // namespace Engine

/// For those that read conversations without the runner: the balloons, the chat log and the authoring tools.
namespace Kelmor::DialogUtils {

struct ActorExpression {
    bool operator==(const ActorExpression&) const = default;

    std::string actor;
    std::string expression;
};
using Expressions = std::vector<ActorExpression>;

/// None for an id below 0 or an unknown one.
const Engine::ConversationEntry* GetDialogEntry(const Engine::Conversation& conversation, int dialogID);
/// Of several links the first whose condition holds, whatever its priority. A single link is followed on through false
/// entries. -1 when nothing is next.
int GetNextDialogID(const Engine::Conversation& conversation, const Engine::ConversationEntry* currentDialog);

/// Fills each "[var=Name]" from the script variables.
std::string ReplaceVariables(std::string_view text);

// The SetAnimation calls in an entry's script that have both arguments in double quotes.
Expressions GetAnimationScripts(const Engine::ConversationEntry& entry);
std::string GetAnimationScript(const Expressions& expression);
/// The script without them.
std::string RemoveAnimationScripts(const Engine::ConversationEntry* entry);
/// "Mara: Smile,Driver: Angry", and back.
std::string GetAnimationScriptExport(const Engine::ConversationEntry& entry);
Expressions ParseExpressions(const std::string& expressions);

}  // namespace Kelmor::DialogUtils
