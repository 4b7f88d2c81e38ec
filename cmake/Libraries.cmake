find_package(PkgConfig REQUIRED)
find_package(Threads REQUIRED)
find_package(fmt REQUIRED)
find_package(glm REQUIRED)
find_package(nlohmann_json REQUIRED)
find_package(CLI11 REQUIRED)

pkg_check_modules(Device REQUIRED IMPORTED_TARGET sdl2 SDL2_image glesv2 egl libcurl libcrypto)
pkg_check_modules(Media REQUIRED IMPORTED_TARGET freetype2 harfbuzz bullet openal)

# What every target shares: the include root and the precompiled header.
file(CONFIGURE OUTPUT ${PROJECT_BINARY_DIR}/common.cpp CONTENT "")
add_library(common STATIC ${PROJECT_BINARY_DIR}/common.cpp)
target_include_directories(common PUBLIC ${PROJECT_SOURCE_DIR}/src)
target_link_libraries(common PUBLIC fmt::fmt Threads::Threads)
target_precompile_headers(common PRIVATE
  <algorithm> <array> <chrono> <cmath> <concepts> <coroutine> <cstdint> <deque> <filesystem> <functional> <map>
  <memory> <numeric> <optional> <ranges> <set> <span> <stdexcept> <string> <string_view> <typeindex>
  <unordered_map> <unordered_set> <utility> <variant> <vector>
  <fmt/format.h> <glm/glm.hpp> <glm/gtc/quaternion.hpp>)
