#pragma once

#include <cstddef>

/// Counts calls of the global operator new made on this thread, for checking that a hot path allocates nothing.
namespace AllocationCounter {

size_t Count();

}  // namespace AllocationCounter
