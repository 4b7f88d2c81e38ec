#pragma once

#include <cstdint>
#include <string_view>

namespace TabBarTool {

/// The five screens of the home screen, in the order of their buttons.
enum class Tab : int32_t { Shop = 0, Collections = 1, Home = 2, BattleSelector = 3, Ascension = 4 };

std::string_view NameOf(Tab tab);

}  // namespace TabBarTool
