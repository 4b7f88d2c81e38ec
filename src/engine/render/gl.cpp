#include "engine/render/gl.h"

#include <fmt/format.h>

#include <stdexcept>

namespace Gl {

void Check(std::string_view what) {
    if (const GLenum error = glGetError(); error != GL_NO_ERROR)
        throw std::runtime_error(fmt::format("OpenGL error 0x{:04X} while {}", error, what));
}

}  // namespace Gl
