/*
 * Stateless helpers that walk the links of a conversation, fill in script variables and convert
 * SetAnimation calls between script text, pairs and a short "actor: expression" list. Both readers
 * go through FindPairs, which turns the two groups of each match into a pair.
 */
#include "kelmor/dialog_system/DialogUtils.h"

#include <fmt/format.h>

#include <regex>

#include "engine/conversation/ScriptMachine.h"
#include "engine/conversation/database/Conversation.h"
#include "engine/text/Utf8.h"

namespace Kelmor::DialogUtils {
namespace {

using Engine::ConversationEntry;
using Engine::Utf8::Trim;

// In both, the first group is the actor and the second the expression. Made at first use, not as the program starts.
const std::regex& AnimationPattern() {
    // The "re" delimiter is needed because the pattern contains a bracket followed by a quote,
    // which would end a plain raw string. The optional semicolon and the blanks after it belong to
    // the match, so removing a call leaves no empty line behind.
    static const std::regex pattern(R"re(SetAnimation\(\s*"([^"]+)"\s*,\s*"([^"]+)"\s*\)\s*;?\s*)re");
    return pattern;
}
const std::regex& ExpressionsPattern() {
    // An actor can hold neither colon nor comma, while an expression can hold a colon. A piece
    // without a colon gives no pair.
    static const std::regex pattern(R"(([^:,]+?)\s*:\s*([^,]+))");
    return pattern;
}

Expressions FindPairs(const std::string& text, const std::regex& pattern) {
    Expressions pairs;
    // The iterator keeps pointing into both the text and the pattern, so both must outlive the
    // loop.
    for (std::sregex_iterator match(text.begin(), text.end(), pattern), end; match != end; ++match) {
        pairs.push_back({match->str(1), match->str(2)});
    }
    return pairs;
}

}  // namespace

const ConversationEntry* GetDialogEntry(const Engine::Conversation& conversation, int dialogID) {
    return dialogID < 0 ? nullptr : conversation.FindEntry(dialogID);
}

// If entry 1 links only to 2, which is false, and 2 links only to 3, which holds, the result is 3.
// If 2 had several links and all were false, the walk would end there with NO_DIALOGUE_ID.
int GetNextDialogID(const Engine::Conversation& conversation, const ConversationEntry* currentDialog) {
    // More steps than there are entries can only be a cycle of false ones.
    for (size_t steps = 0; currentDialog && steps <= conversation.entries.size(); ++steps) {
        const ConversationEntry* next = nullptr;
        for (const Engine::EntryLink& link : currentDialog->links) {
            next = GetDialogEntry(conversation, link.destinationId);
            if (next && Engine::Scripts().ConditionHolds(*next)) return next->id;
        }
        // With a single link, next is still the entry that just failed, or null for an unknown id,
        // which ends the loop.
        currentDialog = currentDialog->links.size() == 1 ? next : nullptr;
    }
    return Engine::NO_DIALOGUE_ID;
}

std::string ReplaceVariables(std::string_view text) {
    return Engine::Scripts().FillVariables(text);
}

Expressions GetAnimationScripts(const ConversationEntry& entry) {
    return FindPairs(entry.script, AnimationPattern());
}

std::string GetAnimationScript(const Expressions& expression) {
    std::string script;
    for (const ActorExpression& pair : expression) {
        script += fmt::format("SetAnimation(\"{}\", \"{}\");\n", pair.actor, pair.expression);
    }
    return script;
}

std::string RemoveAnimationScripts(const ConversationEntry* entry) {
    return entry ? std::string(Trim(std::regex_replace(entry->script, AnimationPattern(), ""))) : std::string();
}

std::string GetAnimationScriptExport(const ConversationEntry& entry) {
    std::vector<std::string> pairs;
    for (const ActorExpression& pair : GetAnimationScripts(entry)) pairs.push_back(pair.actor + ": " + pair.expression);
    return std::string(Trim(fmt::format("{}", fmt::join(pairs, ","))));
}

Expressions ParseExpressions(const std::string& expressions) {
    Expressions pairs;
    for (const ActorExpression& found : FindPairs(expressions, ExpressionsPattern())) {
        // The pattern lets blanks into both groups, such as the one after a comma. A pair left
        // empty by trimming is dropped: "Mara: ,Driver: Angry" gives only the driver.
        ActorExpression pair{std::string(Trim(found.actor)), std::string(Trim(found.expression))};
        if (!pair.actor.empty() && !pair.expression.empty()) pairs.push_back(std::move(pair));
    }
    return pairs;
}

}  // namespace Kelmor::DialogUtils
