#pragma once

#include <chrono>
#include <cstdint>

#include "engine/data/archive.h"
#include "platform/clock.h"

/// A saved UTC date-time: {"value":n}, n a file time, the number of 100-nanosecond intervals since
/// 1601-01-01 00:00:00 UTC. A default one is the start of 1601, earlier than any real date.
struct LongDateTime {
    using Ticks = std::chrono::duration<int64_t, std::ratio<1, 10'000'000>>;
    using Time = std::chrono::sys_time<Ticks>;

    int64_t value = 0;

    LongDateTime() = default;
    explicit LongDateTime(int64_t fileTime) : value(fileTime) {}

    /// Throws std::out_of_range for a time before 1601.
    static LongDateTime FromUtc(Time time);
    static LongDateTime FromUtc(UtcTime time) { return FromUtc(std::chrono::time_point_cast<Ticks>(time)); }

    Time ToUtc() const;
    /// To the clock's microseconds, rounding toward the past.
    UtcTime ToUtcTime() const { return std::chrono::floor<UtcTime::duration>(ToUtc()); }

    void Fields(Archive& archive) { archive("value", value); }

    auto operator<=>(const LongDateTime&) const = default;
};
