#pragma once

#include <cstdint>

/// The six colour categories, one for each element, that mini-games pick cards by.
enum class ColorCategory : int32_t { Blue, Red, Yellow, Green, Black, White };
