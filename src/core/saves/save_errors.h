#pragma once

#include <string_view>

/// Faults of the save store that must not pass unseen: each goes to the error log and, as a critical event, to the
/// error analytics service.
namespace SaveErrors {

void Report(std::string_view message);

}  // namespace SaveErrors
