#pragma once

#include <any>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/bundles/bundle_handle.h"
#include "engine/tasks/task.h"

/// Turns a file's bytes into an object, in two stages, either of which may be left empty.
struct BundleDecoder {
    /// On a worker thread, so it must not touch the world: the slow part, such as unpacking a picture's pixels.
    std::function<std::any(std::string_view bytes)> prepare;
    /// On the main thread: the object itself, such as a texture, from the asset and what `prepare` gave.
    std::function<std::any(const BundleAsset& asset, std::any& prepared)> finish;
};

/// The game's labelled asset bundles: "bundles.json" in the assets folder lists each label ("Set-1", ...) with the
/// files it holds (path below the folder, guid, size in bytes). A file may be in several labels; it is read once and
/// shared while any load holds it.
///
/// Loads read the files on the worker threads, a slice of a label each, and finish on the main thread; the decoder
/// registered for a file's extension turns its bytes into an object on the way, and the bytes go once it has. A load
/// of files that are all loaded already is done at once. A load never throws: an unknown label or reference, a file
/// that can't be read, a broken manifest or a decoder that throws completes it as failed, with the reason, and keeps
/// nothing. Main thread only.
namespace Bundles {

/// The assets folder, which holds "bundles.json"; by default that of `Resources`.
void SetFolder(std::filesystem::path folder);
/// Replaces the decoder of an extension (".png"); files without one keep only their bytes.
void SetDecoder(std::string extension, BundleDecoder decoder);

std::vector<std::string> Labels();
/// The bytes of the label's files that are not loaded now: 0 once they all are, and for an unknown label.
int64_t DownloadSize(std::string_view label);

Task<BundleHandle> LoadLabel(std::string label);
/// One asset, by its guid or its path.
Task<BundleHandle> Load(std::string reference);
/// Lets go of what the load holds; its files go once nothing else holds them.
void Release(BundleHandle& handle);

/// Forgets the manifest, the decoders and what is loaded (tests; a world that starts again).
void Reset();

}  // namespace Bundles
