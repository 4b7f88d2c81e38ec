#pragma once

#include <string_view>
#include <typeinfo>

/// Finds a class by the name it was registered under for data (see `Types`).
namespace TypeTool {

/// The registered class of that name, or null.
const std::type_info* FindTypeByName(std::string_view typeName);

}  // namespace TypeTool
