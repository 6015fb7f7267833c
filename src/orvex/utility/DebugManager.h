#pragma once

#include <fmt/format.h>

#include <string>

#include "engine/core/Log.h"
#include "engine/core/Math.h"

/// The logging front of the game. The context is the object, component or asset that an entry is about. The log has
/// no colours, so the coloured forms write what the plain ones do.
namespace Orvex::DebugManager {

/// Anything that has a text form.
struct Message {
    template <class Value>
        requires fmt::is_formattable<Value>::value
    Message(const Value& value) : text(fmt::format("{}", value)) {}

    std::string text;
};

using Context = const Engine::LogContext*;

void Log(const Message& message, Context context = nullptr);
void Log(const Message& message, Engine::Color color);
void Log(const Message& message, Context context, Engine::Color color);
void Log(const Message& headerMessage, const Message& message, Engine::Color color, Context context);

void LogColored(const Message& message, Engine::Color color);
void LogColored(const Message& message, Context context, Engine::Color color);

void LogWarning(const Message& message, Context context = nullptr);
void LogWarning(const Message& headerMessage, const Message& message, Context context);

void LogError(const Message& message, Context context = nullptr);
void LogError(const Message& headerMessage, const Message& message, Context context);

/// The message, unchanged. For a colour tag in shown text see `Utils::GetColoredString`.
std::string GetColoredString(const Message& message, Engine::Color color);

}  // namespace Orvex::DebugManager
