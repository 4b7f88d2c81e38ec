#pragma once

#include <fmt/format.h>

#include <functional>
#include <string_view>

/// The game's log: one line a message on standard error. Safe to call from any thread.
namespace Log {

enum class Level { Trace, Info, Warning, Error };

/// Messages below this level are left off standard error.
void SetLevel(Level level);
bool IsWanted(Level level);
void Write(Level level, std::string_view message);

/// Sees every message, whatever the level, for as long as it lives. The callback must not log.
class Tap {
public:
    using Callback = std::function<void(Level, std::string_view)>;

    explicit Tap(Callback callback);
    ~Tap();
    Tap(const Tap&) = delete;
    Tap& operator=(const Tap&) = delete;

private:
    Callback _callback;
};

void WriteFormatted(Level level, fmt::string_view format, fmt::format_args args);

template <class... Args>
void Trace(fmt::format_string<Args...> format, Args&&... args) {
    WriteFormatted(Level::Trace, format, fmt::make_format_args(args...));
}

template <class... Args>
void Info(fmt::format_string<Args...> format, Args&&... args) {
    WriteFormatted(Level::Info, format, fmt::make_format_args(args...));
}

template <class... Args>
void Warning(fmt::format_string<Args...> format, Args&&... args) {
    WriteFormatted(Level::Warning, format, fmt::make_format_args(args...));
}

template <class... Args>
void Error(fmt::format_string<Args...> format, Args&&... args) {
    WriteFormatted(Level::Error, format, fmt::make_format_args(args...));
}

/// Logs the exception being handled as an error. Call it from a `catch (...)` block.
void CurrentException(std::string_view where);

/// Runs `action`; an exception is logged and goes no further.
template <class Action>
void Guarded(std::string_view where, Action&& action) {
    try {
        action();
    } catch (...) {
        CurrentException(where);
    }
}

}  // namespace Log
