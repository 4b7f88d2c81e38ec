#pragma once

// The renderer's one door to OpenGL ES 3.0; only engine/render's own .cpp files include it.
#include <GLES3/gl3.h>

#include <string_view>

namespace Gl {

/// Throws std::runtime_error naming `what` when GL recorded an error since the last check. Called after set-up
/// work (uploads, links, framebuffers), never per draw.
void Check(std::string_view what);

/// Whether the context draws on the CPU (`Window::DrawsInSoftware`), read once from the window's context.
bool IsSoftwareRenderer();

}  // namespace Gl
