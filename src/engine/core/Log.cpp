/*
 * Turns each message into an entry and hands it to the listeners, or prints warnings and errors
 * when nobody can take it.
 */
#include "engine/core/Log.h"

#include <fmt/format.h>

#include <cstdio>

#include "engine/core/Application.h"

namespace Engine {

std::string LogEntry::ToString() const {
    const char* prefix = level == LogLevel::Error ? "error: " : level == LogLevel::Warning ? "warning: " : "";
    return context.empty() ? prefix + message : fmt::format("{}{} ({})", prefix, message, context);
}

void Log::Info(std::string_view message, const LogContext* context) {
    Write(LogLevel::Info, message, context);
}

void Log::Warning(std::string_view message, const LogContext* context) {
    Write(LogLevel::Warning, message, context);
}

void Log::Error(std::string_view message, const LogContext* context) {
    Write(LogLevel::Error, message, context);
}

Event<const LogEntry&>& Log::OnEntry() {
    return Service<Log>().onEntry;
}

void Log::Write(LogLevel level, std::string_view message, const LogContext* context) {
    // The whereabouts are stored as text, so the entry does not depend on the context object
    // afterwards.
    const LogEntry entry{level, std::string(message), context ? context->Whereabouts() : ""};
    // The existence test comes first, so that without an application the service is not looked up.
    if (Application::Exists() && !OnEntry().IsEmpty()) {
        OnEntry().Raise(entry);
    } else if (level != LogLevel::Info) {
        // An info message that has no listener is dropped.
        std::fputs((entry.ToString() + '\n').c_str(), stderr);
    }
}

}  // namespace Engine
