/*
 * Runs the conditions and scripts of conversation entries in a Lua state with limits on memory and
 * instructions. Each piece of code is compiled, given the variables table as its globals and
 * called in protected mode by State::Run, which logs a failure and gives false instead of
 * throwing. Variables come from the database or from scripts, last until the next reset, and are
 * read back as text to fill in lines. Functions registered from C++ go into the library table and
 * survive a reset.
 */
#include "engine/conversation/ScriptMachine.h"

#include <fmt/format.h>
#include <lua.hpp>

#include <cstdlib>
#include <map>
#include <set>

#include "engine/conversation/database/DialogueDatabase.h"
#include "engine/localization/NumberText.h"

namespace Engine {
namespace {

constexpr int INSTRUCTION_LIMIT = 100'000;
constexpr size_t MEMORY_LIMIT = 8 << 20;  // bytes

// The two tables stay at the bottom of the stack. Scripts have the variables as their globals, and find the library
// behind them.
constexpr int LIBRARY = 1;
constexpr int VARIABLES = 2;

// Whatever is named here can be called by every script. One that catches errors, such as `pcall`,
// could let a script carry on after StopRunaway.
constexpr const char* BASIC_FUNCTIONS[] = {"tonumber", "tostring", "type"};
constexpr const char* MATH_FUNCTIONS[] = {"abs", "ceil", "floor", "max", "min"};

struct Function {
    int argumentCount = 0;
    Callback<ScriptMachine::Arguments> call;
};

void* Allocate(void* bytesInUse, void* block, size_t oldSize, size_t newSize) {
    size_t& used = *static_cast<size_t*>(bytesInUse);
    // For a new block Lua passes a kind of object as the old size, so that must not be subtracted.
    // With 1000 bytes in use, growing a block from 100 to 250 gives 1000 - 100 + 250 = 1150.
    const size_t wanted = used - (block ? oldSize : 0) + newSize;
    // Lua takes a null result as out of memory and raises an error. It relies on shrinking to
    // succeed, so a request that does not raise the total is let through even above the limit.
    if (wanted > MEMORY_LIMIT && wanted > used) return nullptr;
    used = wanted;
    if (newSize > 0) return std::realloc(block, newSize);
    std::free(block);
    return nullptr;
}

void StopRunaway(lua_State* lua, lua_Debug*) {
    // Does not return: the error unwinds to the protected call in Run.
    luaL_error(lua, "it runs for too long");
}

std::string TextAt(lua_State* lua, int index) {
    // Comes before the switch, because Lua reports integers and floating-point numbers as the same
    // type.
    if (lua_isinteger(lua, index)) return std::to_string(lua_tointeger(lua, index));
    switch (lua_type(lua, index)) {
        case LUA_TNUMBER: return NumberText::Shortest(lua_tonumber(lua, index));
        case LUA_TSTRING: return lua_tostring(lua, index);
        case LUA_TBOOLEAN: return lua_toboolean(lua, index) ? "true" : "false";
        // Tables, functions and nil have no text of their own and give the name of their type, so
        // an unset variable reads as "nil".
        default: return luaL_typename(lua, index);
    }
}

// Lua is built as C++, so its errors unwind these frames like any exception.
int CallFunction(lua_State* lua) {
    // A copy, so that a function which registers or unregisters its own name does not destroy the
    // callback while it runs.
    const Function function = *static_cast<const Function*>(lua_touserdata(lua, lua_upvalueindex(1)));
    if (lua_gettop(lua) != function.argumentCount) luaL_error(lua, "expected %d arguments", function.argumentCount);
    std::vector<std::string> arguments;
    for (int i = 1; i <= function.argumentCount; ++i) arguments.push_back(TextAt(lua, i));
    try {
        function.call(arguments);
    } catch (const std::exception& error) {
        // Passes a C++ failure on as a Lua error, so that Run reports it with the entry whose
        // script made the call.
        luaL_error(lua, "%s", error.what());
    }
    return 0;
}

/// Opens a standard module, and copies only the named functions into the table on top of the stack.
void CopyFunctions(lua_State* lua, lua_CFunction open, std::span<const char* const> names) {
    lua_pushcfunction(lua, open);
    lua_call(lua, 0, 1);
    for (const char* name : names) {
        lua_getfield(lua, -1, name);
        // The function is on top, the module below it and the target table third, hence -3.
        lua_setfield(lua, -3, name);
    }
    lua_pop(lua, 1);
}

// Has one overload for each type that a variable can be set from; std::visit does not compile if
// one has no match.
struct Pusher {
    void operator()(std::monostate) const { lua_pushnil(lua); }
    void operator()(bool value) const { lua_pushboolean(lua, value); }
    void operator()(int value) const { lua_pushinteger(lua, value); }
    void operator()(double value) const { lua_pushnumber(lua, value); }
    void operator()(const std::string& value) const { lua_pushlstring(lua, value.data(), value.size()); }
    /// By way of its shortest text, so that 0.1f equals a script's 0.1.
    void operator()(float value) const {
        (*this)(NumberText::ParseDouble(NumberText::Shortest(value)).value_or(value));
    }

    lua_State* lua;
};

ScriptMachine::Value ValueOf(const DialogueField& field) {
    if (field.kind == DialogueField::Kind::Text) return field.value;
    if (field.kind == DialogueField::Kind::Boolean) return field.value == "true";
    // Every other kind is read as a number, and text that does not parse counts as 0.
    return NumberText::ParseDouble(field.value).value_or(0);
}

}  // namespace

struct ScriptMachine::State {
    State() : lua(lua_newstate(Allocate, &bytesInUse)) {
        lua_newtable(lua);
        CopyFunctions(lua, luaopen_base, BASIC_FUNCTIONS);
        lua_newtable(lua);
        CopyFunctions(lua, luaopen_math, MATH_FUNCTIONS);
        lua_setfield(lua, LIBRARY, "math");
        ClearVariables();
    }
    ~State() { lua_close(lua); }

    void ClearVariables() const {
        // Drops the old variables, and anything above them, so that the new table lands at index
        // VARIABLES.
        lua_settop(lua, LIBRARY);
        lua_newtable(lua);
        lua_newtable(lua);
        lua_pushvalue(lua, LIBRARY);
        // Reading an unset name falls through to the library, but assigning writes only to the
        // variables. A script that sets `type` hides the library's function until the next reset
        // and does not overwrite it.
        lua_setfield(lua, -2, "__index");
        lua_setmetatable(lua, VARIABLES);
        lua_pushvalue(lua, VARIABLES);
        // `var.gold` and `gold` are thus the same variable. The link has to be renewed here
        // because the table is a new one.
        lua_setfield(lua, LIBRARY, "var");
    }

    /// Pushes the function, or else the mistake.
    bool Compile(const std::string& code, const char* name) const {
        // Mode "t" admits source text only, not precompiled chunks.
        return luaL_loadbufferx(lua, code.data(), code.size(), name, "t") == LUA_OK;
    }

    /// Whether the code ran and gave `true`.
    bool Run(const std::string& code, const char* name, const ConversationEntry& entry) {
        bool succeeded = Compile(code, name);
        if (succeeded) {
            lua_pushvalue(lua, VARIABLES);
            // The first upvalue of a loaded chunk is `_ENV`, the table in which it looks up its
            // globals.
            lua_setupvalue(lua, -2, 1);
            // Setting the hook restarts its count, so the limit holds for each run and not for all
            // of them together.
            lua_sethook(lua, StopRunaway, LUA_MASKCOUNT, INSTRUCTION_LIMIT);
            succeeded = lua_pcall(lua, 0, 1, 0) == LUA_OK;
        }
        // Only the boolean true counts: a condition that gives 5 or a text does not hold.
        const bool isTrue = succeeded && lua_isboolean(lua, -1) && lua_toboolean(lua, -1);
        // Compiling or calling leaves exactly one value, a result or a message. Popping it in
        // every case keeps the two tables alone on the stack.
        const std::string result = PopText();
        if (!succeeded) Report(entry, result);
        return isTrue;
    }

    std::string PopText() const {
        std::string text = TextAt(lua, -1);
        lua_pop(lua, 1);
        return text;
    }

    void Report(const ConversationEntry& entry, std::string_view failure) {
        // Made for its "file:line: message" wording and not thrown.
        const ContentError error(entry.location,
                                 fmt::format("'{}', entry {}: {}", entry.conversationTitle, entry.id, failure));
        if (reported.insert(error.what()).second) Log::Error(error.what());
    }

    // Declared before `lua`, so that it is already zero when the first allocations are counted.
    // Lua keeps its address until it is closed, so a State must not move.
    size_t bytesInUse = 0;
    lua_State* lua;
    // Lua holds the addresses of these entries, which a map leaves in place as it grows.
    std::map<std::string, Function> functions;  // Never erased: a script may have kept one in a variable.
    std::set<std::string> reported;             // A condition is tested several times for one line.
};

ScriptMachine::ScriptMachine() : state(std::make_unique<State>()) {}

ScriptMachine::~ScriptMachine() = default;

bool ScriptMachine::ConditionHolds(const ConversationEntry& entry) {
    // The condition is an expression such as `gold > 3`, which Lua can run only as part of a
    // statement. A condition that fails to run does not hold.
    return entry.condition.empty() || state->Run("return " + entry.condition, "=condition", entry);
}

void ScriptMachine::RunScript(const ConversationEntry& entry) {
    if (!entry.script.empty()) state->Run(entry.script, "=script", entry);
}

std::optional<std::string> ScriptMachine::FindSyntaxError(const ConversationEntry& entry) {
    // Compiles without running. Empty code passes, as a bare "return " is valid too.
    for (const auto& [code, name] : {std::pair("return " + entry.condition, "=condition"), {entry.script, "=script"}}) {
        if (!state->Compile(code, name)) return state->PopText();
        lua_pop(state->lua, 1);
    }
    return std::nullopt;
}

void ScriptMachine::ResetVariables(const DialogueDatabase& database) {
    state->ClearVariables();
    // Lets a failure that was already logged be logged once more after a reset.
    state->reported.clear();
    for (const DialogueRecord& variable : database.variables) {
        if (const DialogueField* field = variable.FindField("value")) SetVariable(variable.name, ValueOf(*field));
    }
}

void ScriptMachine::SetVariable(const std::string& name, const Value& value) {
    std::visit(Pusher{state->lua}, value);
    lua_setfield(state->lua, VARIABLES, name.c_str());
}

std::string ScriptMachine::VariableText(const std::string& name) const {
    lua_pushstring(state->lua, name.c_str());
    // The raw read skips the library, so "[var=type]" gives "nil" and not "function".
    lua_rawget(state->lua, VARIABLES);
    return state->PopText();
}

std::string ScriptMachine::FillVariables(std::string_view text) const {
    constexpr std::string_view OPENING = "[var=";
    std::string filled;
    // In "You have [var=gold] coins" the marker opens at 9, the name starts at 14 and the bracket
    // closes at 18. Nine characters are copied, the value is added and 19 are dropped. Values go
    // straight to `filled`, so a marker inside one is not expanded. A marker that is never closed
    // stays as it stands.
    for (size_t open; (open = text.find(OPENING)) != std::string_view::npos;) {
        const size_t first = open + OPENING.size();
        const size_t close = text.find(']', first);
        if (close == std::string_view::npos) break;
        // A marker without a name is copied whole, bracket included.
        filled += text.substr(0, close == first ? close + 1 : open);
        if (close > first) filled += VariableText(std::string(text.substr(first, close - first)));
        text.remove_prefix(close + 1);
    }
    return filled.append(text);
}

void ScriptMachine::RegisterFunction(const std::string& name, int argumentCount, Callback<Arguments> function) {
    // Registering a name again overwrites the same entry, so a function that a script has kept
    // calls the new callback.
    lua_pushlightuserdata(state->lua, &(state->functions[name] = {argumentCount, std::move(function)}));
    lua_pushcclosure(state->lua, CallFunction, 1);
    lua_setfield(state->lua, LIBRARY, name.c_str());
}

void ScriptMachine::UnregisterFunction(const std::string& name) {
    // The entry stays, without its callback, because a kept function still points to it.
    state->functions[name].call = nullptr;
    lua_pushnil(state->lua);
    lua_setfield(state->lua, LIBRARY, name.c_str());
}

}  // namespace Engine
