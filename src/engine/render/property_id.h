#pragma once

#include <string>
#include <string_view>

/// Interns shader property names ("_MainTex", "_Color") as small integers, so per-draw code compares ints, not
/// strings. An id stays valid, and means the same name, for the whole run; asking twice gives the same id.
namespace ShaderProperty {

int Id(std::string_view name);

/// The name an id was made from; throws std::out_of_range for an id never handed out.
const std::string& Name(int id);

}  // namespace ShaderProperty
