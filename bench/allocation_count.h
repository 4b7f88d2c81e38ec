#pragma once

#include <cstdint>

/// How many times this program has asked for heap memory so far. The bench program replaces the global `operator
/// new` to count; nothing else in the game does.
uint64_t AllocationCount();
