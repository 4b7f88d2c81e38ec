/*
 * Turns a recorded GL error into an exception, one glGetError call per check, and asks the window
 * about software drawing only once.
 */
#include "engine/render/gl.h"

#include <fmt/format.h>

#include <stdexcept>

#include "platform/window.h"

namespace Gl {

void Check(std::string_view what) {
    if (const GLenum error = glGetError(); error != GL_NO_ERROR)
        throw std::runtime_error(fmt::format("OpenGL error 0x{:04X} while {}", error, what));
}

bool IsSoftwareRenderer() {
    static const bool software = Window::DrawsInSoftware();
    return software;
}

}  // namespace Gl
