#pragma once

#include <exception>
#include <memory>
#include <string>
#include <string_view>
#include <typeinfo>

/// The SDK's loggers: each class takes one named after itself, so its lines can be told apart in the game's log.
/// Loggers never throw and may be used from any thread.
namespace Kivo::Sdk::Logging {

enum class LogLevel { Trace = 0, Info = 1000, Warning = 2000, Error = 3000 };

class ILogger {
public:
    virtual ~ILogger() = default;
    virtual void Log(LogLevel level, std::string_view message, std::exception_ptr exception = {}) = 0;

    void LogTrace(std::string_view message) { Log(LogLevel::Trace, message); }
    void LogInfo(std::string_view message) { Log(LogLevel::Info, message); }
    void LogWarning(std::string_view message) { Log(LogLevel::Warning, message); }
    void LogError(std::string_view message) { Log(LogLevel::Error, message); }
    void LogError(std::exception_ptr exception) { Log(LogLevel::Error, "", exception); }
    void LogError(std::string_view message, std::exception_ptr exception) { Log(LogLevel::Error, message, exception); }
};

class ILoggerFactory {
public:
    virtual ~ILoggerFactory() = default;
    virtual std::shared_ptr<ILogger> Create(std::string category) = 0;
};

/// Hands out loggers; until the SDK installs another factory, they write to the game's log, each line led by its
/// category.
class LoggerFactory {
public:
    static ILoggerFactory& Instance();
    static void SetInstance(std::shared_ptr<ILoggerFactory> factory);

    static std::shared_ptr<ILogger> Create(std::string category) { return Instance().Create(std::move(category)); }
    template <class T>
    static std::shared_ptr<ILogger> Create() {
        return Create(CategoryOf(typeid(T)));
    }

    static std::string CategoryOf(const std::type_info& type);
};

/// The text of an exception, for log lines: its message, or a note that it carried none.
std::string Describe(const std::exception_ptr& exception);
/// The readable class name of an exception.
std::string ClassName(const std::exception_ptr& exception);

}  // namespace Kivo::Sdk::Logging
