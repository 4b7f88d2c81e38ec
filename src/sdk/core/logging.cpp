/*
 * Writes SDK log lines to the game's log and turns exceptions into text. Loggers come from one
 * replaceable factory, built on first use and guarded by a mutex when read or replaced; a logger
 * already handed out keeps the implementation it was made with. A line goes through Log, which
 * puts the category in front and adds any exception text before it reaches the engine.
 */
#include "sdk/core/logging.h"

#include <mutex>

#include "engine/data/archive.h"
#include "platform/log.h"

namespace Kivo::Sdk::Logging {
namespace {

class EngineLogger final : public ILogger {
public:
    explicit EngineLogger(std::string category) : _category(std::move(category)) {}

    void Log(LogLevel level, std::string_view message, std::exception_ptr exception) override {
        // With neither a message nor an exception, no line with a bare category is written.
        if (message.empty() && !exception) return;
        std::string line = "[" + _category + "] " + std::string(message);
        // The exception text starts a new line only when a message stands before it.
        if (exception) line += (message.empty() ? "" : "\n") + Describe(exception);
        ::Log::Write(LevelOf(level), line);
    }

private:
    static ::Log::Level LevelOf(LogLevel level) {
        switch (level) {
            case LogLevel::Warning: return ::Log::Level::Warning;
            case LogLevel::Error: return ::Log::Level::Error;
            case LogLevel::Info: return ::Log::Level::Info;
            // Trace lands here, as does a number cast to LogLevel that has no name.
            default: return ::Log::Level::Trace;
        }
    }

    std::string _category;
};

class EngineLoggerFactory final : public ILoggerFactory {
public:
    std::shared_ptr<ILogger> Create(std::string category) override {
        return std::make_shared<EngineLogger>(std::move(category));
    }
};

std::mutex factoryMutex;

std::shared_ptr<ILoggerFactory>& Current() {
    // Built on the first call, so a logger asked for during static initialisation still finds a
    // factory.
    static std::shared_ptr<ILoggerFactory> current = std::make_shared<EngineLoggerFactory>();
    return current;
}

}  // namespace

ILoggerFactory& LoggerFactory::Instance() {
    std::lock_guard lock(factoryMutex);
    return *Current();
}

void LoggerFactory::SetInstance(std::shared_ptr<ILoggerFactory> factory) {
    std::lock_guard lock(factoryMutex);
    // A null factory brings back the default one, so Instance has an object to dereference.
    Current() = factory ? std::move(factory) : std::make_shared<EngineLoggerFactory>();
}

std::string LoggerFactory::CategoryOf(const std::type_info& type) { return Types::Readable(type); }

std::string Describe(const std::exception_ptr& exception) {
    if (!exception) return "";
    try {
        std::rethrow_exception(exception);
    } catch (const std::exception& error) {
        return ClassName(exception) + ": " + error.what();
    } catch (...) {
        return "an exception without a message";
    }
}

std::string ClassName(const std::exception_ptr& exception) {
    if (!exception) return "";
    try {
        std::rethrow_exception(exception);
    } catch (const std::exception& error) {
        // The caught reference is polymorphic, so typeid names the class that was thrown, not
        // std::exception.
        return Types::Readable(typeid(error));
    } catch (...) {
        return "unknown";
    }
}

}  // namespace Kivo::Sdk::Logging
