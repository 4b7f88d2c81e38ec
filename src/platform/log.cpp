/*
 * Passes each message to the registered taps and then, if it reaches the threshold, to standard
 * error. One mutex guards the tap list and is held while a message goes out, so messages go out
 * one at a time.
 */
#include "platform/log.h"

#include <array>
#include <atomic>
#include <cstdio>
#include <mutex>
#include <vector>

namespace Log {
namespace {

// Indexed by `Level`, so the order must match the enum.
constexpr std::array<std::string_view, 4> LevelNames{"trace", "info", "warning", "error"};

std::atomic<Level> threshold = Level::Warning;
std::mutex mutex;
std::vector<const Tap::Callback*> taps;

}  // namespace

void SetLevel(Level level) { threshold = level; }

bool IsWanted(Level level) {
    std::lock_guard lock(mutex);
    // With the threshold at Warning and one tap, an Info message is still formatted for the tap,
    // and `Write` then keeps it off standard error.
    return level >= threshold || !taps.empty();
}

void Write(Level level, std::string_view message) {
    std::lock_guard lock(mutex);
    for (const auto* tap : taps) (*tap)(level, message);
    if (level < threshold) return;
    const std::string line = fmt::format("[{}] {}\n", LevelNames[static_cast<size_t>(level)], message);
    std::fwrite(line.data(), 1, line.size(), stderr);
}

void WriteFormatted(Level level, fmt::string_view format, fmt::format_args args) {
    if (IsWanted(level)) Write(level, fmt::vformat(format, args));
}

void CurrentException(std::string_view where) {
    try {
        // Rethrows the current exception to learn its type; with none being handled this would
        // terminate the program.
        throw;
    } catch (const std::exception& exception) {
        Error("Exception in {}: {}", where, exception.what());
    } catch (...) {
        Error("Unknown exception in {}", where);
    }
}

Tap::Tap(Callback callback) : _callback(std::move(callback)) {
    std::lock_guard lock(mutex);
    taps.push_back(&_callback);
}

Tap::~Tap() {
    std::lock_guard lock(mutex);
    std::erase(taps, &_callback);
}

}  // namespace Log
