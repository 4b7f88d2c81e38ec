#pragma once

#include <filesystem>
#include <span>

namespace Bake {

/// Writes mono 16-bit PCM, creating the folder; samples beyond -1..1 are held at the limits. Throws when it can't.
void WriteWav(const std::filesystem::path& path, std::span<const float> samples, int sampleRate);

}  // namespace Bake
