/*
 * Passes game messages to the engine log at info, warning or error level. The overloads reduce to
 * one plain form per level, dropping colours and folding a header into the text. Values have
 * already become text by then, through the conversion to `Message`.
 */
#include "orvex/utility/DebugManager.h"

namespace Orvex::DebugManager {

namespace {

// Header "Save" and message "done" give "[Save] : " with "done" on the next line.
std::string WithHeader(const Message& header, const Message& message) {
    return fmt::format("[{0}] : \n{1}", header.text, message.text);
}

}  // namespace

void Log(const Message& message, Context context) {
    Engine::Log::Info(message.text, context);
}

void Log(const Message& message, Engine::Color) {
    // With one argument this picks the overload with a default context, not itself.
    Log(message);
}

void Log(const Message& message, Context context, Engine::Color) {
    Log(message, context);
}

void Log(const Message& headerMessage, const Message& message, Engine::Color, Context context) {
    Log(WithHeader(headerMessage, message), context);
}

void LogColored(const Message& message, Engine::Color) {
    Log(message);
}

void LogColored(const Message& message, Context context, Engine::Color) {
    Log(message, context);
}

void LogWarning(const Message& message, Context context) {
    Engine::Log::Warning(message.text, context);
}

void LogWarning(const Message& headerMessage, const Message& message, Context context) {
    // The formatted string converts to a `Message`, which selects the two-argument overload.
    // Warnings put no colon after the header.
    LogWarning(fmt::format("[{0}]\n{1}", headerMessage.text, message.text), context);
}

void LogError(const Message& message, Context context) {
    Engine::Log::Error(message.text, context);
}

void LogError(const Message& headerMessage, const Message& message, Context context) {
    LogError(WithHeader(headerMessage, message), context);
}

std::string GetColoredString(const Message& message, Engine::Color) {
    return message.text;
}

}  // namespace Orvex::DebugManager
