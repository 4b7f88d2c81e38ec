#pragma once

#include <cstdint>

/// Where the core loop resumes after a restart; saved as its number (there is no 3).
enum class GameLoopPhase : int32_t { Home = 0, Unpack = 1, BinderGame = 2, PromoBox = 4, SingleCardUnpack = 5 };
