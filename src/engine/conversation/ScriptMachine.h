#pragma once

#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <variant>

#include "engine/core/Application.h"

namespace Engine {

class DialogueDatabase;
struct ConversationEntry;

/// The one Lua state in which the conditions and scripts of conversations run. They reach nothing but the script
/// variables, the registered functions and some arithmetic, and have a budget of instructions and of memory. A failure
/// is logged once, with its conversation and entry, and never thrown.
class ScriptMachine {
public:
    using Value = std::variant<std::monostate, bool, int, float, double, std::string>;
    using Arguments = std::span<const std::string>;

    ScriptMachine();
    ~ScriptMachine();

    /// An empty condition holds; otherwise only the value `true` does.
    bool ConditionHolds(const ConversationEntry& entry);
    void RunScript(const ConversationEntry& entry);
    std::optional<std::string> FindSyntaxError(const ConversationEntry& entry);

    /// Forgets every variable, then sets those of the database.
    void ResetVariables(const DialogueDatabase& database);
    void SetVariable(const std::string& name, const Value& value);
    /// "3" and never "3.0"; "nil" when it is not set.
    std::string VariableText(const std::string& name) const;
    /// The text with each "[var=Name]" replaced by that variable's.
    std::string FillVariables(std::string_view text) const;

    /// The function gets exactly so many arguments, as text.
    void RegisterFunction(const std::string& name, int argumentCount, Callback<Arguments> function);
    void UnregisterFunction(const std::string& name);

private:
    struct State;

    std::unique_ptr<State> state;
};

inline ScriptMachine& Scripts() {
    return Service<ScriptMachine>();
}

}  // namespace Engine
