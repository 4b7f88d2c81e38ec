/*
 * Builds each record as one line of JSON, then, under the mutex, trims the file if the line would
 * pass the cap and appends it. _size tracks the file's length in memory, so an append need not ask
 * the disk; both Trim and WriteLine must keep it in step.
 */
#include "platform/device_log/device_log.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <nlohmann/json.hpp>

#include "platform/files/files.h"
#include "platform/log.h"

DeviceLog::DeviceLog(const std::filesystem::path& dataFolder, std::string_view service, std::size_t capBytes)
    : _path(dataFolder / "device" / fmt::format("{}.jsonl", service)), _cap(capBytes) {
    // A missing file sets the error instead of throwing and leaves _size at 0; an existing one
    // counts towards the cap from the start.
    std::error_code error;
    const auto size = std::filesystem::file_size(_path, error);
    if (!error) _size = static_cast<std::size_t>(size);
}

void DeviceLog::Append(std::string_view request, std::initializer_list<Field> fields) {
    nlohmann::ordered_json record{{"request", request}};
    // A repeated key overwrites the earlier value, "request" included.
    for (const auto& [key, value] : fields) {
        std::visit([&, key = key](const auto& v) { record[std::string(key)] = v; }, value);
    }
    // Invalid UTF-8 is replaced rather than thrown: the record is for reading, and must not stop the service.
    const std::string line = record.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace) + "\n";

    std::lock_guard lock(_mutex);
    try {
        if (_size + line.size() > _cap) Trim();
        WriteLine(line);
    } catch (const FileError& error) {
        if (!std::exchange(_faultLogged, true)) Log::Warning("Device log: {}", error.what());
    }
}

/// Keeps the newest lines that fill at most half the cap, so trimming happens once in many appends.
void DeviceLog::Trim() {
    const std::string content = Files::Read(_path);
    std::size_t start = 0;
    // With a cap of 100 and ten lines of 10 bytes, start moves on to 50 and the last five lines
    // stay. Cutting just after a newline keeps the remaining records whole.
    while (start < content.size() && content.size() - start > _cap / 2) {
        const auto end = content.find('\n', start);
        start = end == std::string::npos ? content.size() : end + 1;
    }
    Files::Write(_path, std::string_view(content).substr(start));
    _size = content.size() - start;
}

void DeviceLog::WriteLine(const std::string& line) {
    Files::CreateFolders(_path.parent_path());
    // Opened by path for each line because Trim puts a new file in place by renaming; a descriptor
    // kept open would go on writing to the replaced one.
    const int fd = ::open(_path.c_str(), O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, 0644);
    if (fd < 0) throw FileError("append to", _path, errno);
    const ssize_t written = ::write(fd, line.data(), line.size());
    const int error = errno;
    ::close(fd);
    if (written < 0) throw FileError("append to", _path, error);
    _size += static_cast<std::size_t>(written);
}
