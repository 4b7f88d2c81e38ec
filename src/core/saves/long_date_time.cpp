/*
 * Converts between UTC time points and file times by shifting the epoch between 1970 and 1601.
 */
#include "core/saves/long_date_time.h"

#include <stdexcept>

namespace {

// 1601-01-01 to 1970-01-01: 369 years with 89 leap days.
constexpr LongDateTime::Ticks UnixEpochInFileTime{116'444'736'000'000'000};

}  // namespace

LongDateTime LongDateTime::FromUtc(Time time) {
    const Ticks sinceUnix = time.time_since_epoch();
    // Checked before the shift: a time exactly at the negative offset is 1601 itself and gives 0.
    if (sinceUnix < -UnixEpochInFileTime) throw std::out_of_range("A date-time before 1601 has no file time");
    return LongDateTime((sinceUnix + UnixEpochInFileTime).count());
}

LongDateTime::Time LongDateTime::ToUtc() const { return Time(Ticks(value) - UnixEpochInFileTime); }
