#pragma once

#include <cstdint>
#include <filesystem>
#include <initializer_list>
#include <mutex>
#include <string>
#include <string_view>
#include <variant>

/// What the game asked of one of the phone's services, as that service's stand-in saw it: one JSON object a line,
/// {"request":"vibrate","milliseconds":40}, appended to "<data dir>/device/<service>.jsonl" for tests and the pilot
/// to read back. Past `capBytes` the oldest half of the lines go, so the file never grows without end. Safe from
/// any thread. A disk fault is logged once and otherwise ignored: the service goes on without its record.
class DeviceLog {
public:
    using Value = std::variant<std::string, std::int64_t, double, bool>;
    struct Field {
        std::string_view key;
        Value value;
    };

    static constexpr std::size_t DefaultCap = 256 * 1024;

    DeviceLog(const std::filesystem::path& dataFolder, std::string_view service, std::size_t capBytes = DefaultCap);

    void Append(std::string_view request, std::initializer_list<Field> fields = {});

    const std::filesystem::path& Path() const { return _path; }

private:
    void Trim();
    void WriteLine(const std::string& line);

    std::filesystem::path _path;
    std::size_t _cap;
    std::size_t _size = 0;
    bool _faultLogged = false;
    std::mutex _mutex;
};
