#pragma once

#include <exception>
#include <string>
#include <string_view>

#include "engine/core/Event.h"

namespace Engine {

/// Something that a message can be about: an object, a component or an asset.
class LogContext : public Tracked {
public:
    /// How a person would find it: an object's path, an asset's name.
    virtual std::string Whereabouts() const = 0;
};

enum class LogLevel { Info, Warning, Error };

struct LogEntry {
    /// "warning: message (context)".
    std::string ToString() const;

    LogLevel level = LogLevel::Info;
    std::string message;
    std::string context;
};

/// Where every message goes. With no listener, warnings and errors are printed to the standard error stream.
class Log {
public:
    static void Info(std::string_view message, const LogContext* context = nullptr);
    static void Warning(std::string_view message, const LogContext* context = nullptr);
    static void Error(std::string_view message, const LogContext* context = nullptr);

    /// Runs `step`, and logs what it throws instead of passing it on. For the frame loop, which must go on.
    template <class Step>
    static void Guard(const LogContext* context, Step&& step) {
        try {
            step();
        } catch (const std::exception& error) {
            Error(error.what(), context);
        }
    }

    static Event<const LogEntry&>& OnEntry();

private:
    static void Write(LogLevel level, std::string_view message, const LogContext* context);

    Event<const LogEntry&> onEntry;
};

}  // namespace Engine
