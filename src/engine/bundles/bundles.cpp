/*
 * Loads labelled groups of files listed in "bundles.json" and shares each file between the loads
 * that hold it. LoadLabel and Load look the files up in the manifest and pass them to Fill, which
 * has the missing ones read and prepared on worker threads, finishes them on the main thread and
 * has Keep build the handle. The single BundleLoader keeps only weak references to files; the
 * handles own them. Expected failures travel as text, from ReadFile or the manifest, into a failed
 * handle.
 */
#include "engine/bundles/bundles.h"

#include <map>
#include <optional>

#include "engine/data/json.h"
#include "engine/data/resources.h"
#include "engine/tasks/tasks.h"
#include "platform/files/files.h"
#include "platform/log.h"

namespace {

struct ManifestFile {
    std::string path;
    std::string guid;
    // Stays 0 when the manifest leaves it out; DownloadSize then counts nothing for the file, and
    // Keep warns if the file isn't empty.
    int64_t size = 0;

    void Fields(Archive& archive) {
        archive("path", path);
        archive("guid", guid);
        archive("size", size);
    }
};

struct ManifestBundle {
    std::string label;
    std::vector<ManifestFile> files;

    void Fields(Archive& archive) {
        archive("label", label);
        archive("files", files);
    }
};

struct Manifest {
    std::vector<ManifestBundle> bundles;
    std::string error;  // why it could not be read; then it lists nothing

    // The error is not a listed field, so the file's content can't set it.
    void Fields(Archive& archive) { archive("bundles", bundles); }
};

/// What a worker made of one file: its bytes and what the decoder's first stage gave, or why it couldn't.
struct ReadFile {
    std::string path;
    std::string bytes;
    std::any prepared;
    std::string error;
};

using Preparers = std::map<std::string, std::function<std::any(std::string_view bytes)>, std::less<>>;

// Keeps the dot and the case: "cards/ace.PNG" gives ".PNG", which a decoder registered for ".png"
// doesn't match.
std::string ExtensionOf(std::string_view path) { return std::filesystem::path(path).extension().string(); }

/// On a worker thread.
std::vector<ReadFile> ReadAll(const std::filesystem::path& folder, const std::vector<std::string>& paths,
                              const Preparers& preparers) {
    // One entry for each path, in the same order. A failure is noted in its entry instead of
    // thrown, so the rest of the slice is still read and Fill can report the reason.
    std::vector<ReadFile> read(paths.size());
    for (size_t i = 0; i < paths.size(); ++i) {
        read[i].path = paths[i];
        try {
            read[i].bytes = Files::Read(folder / paths[i]);
        } catch (const std::exception& failure) {
            read[i].error = failure.what();
            continue;
        }
        const auto preparer = preparers.find(ExtensionOf(paths[i]));
        // No first stage is no error: the bytes go on with an empty `prepared`.
        if (preparer == preparers.end()) continue;
        try {
            read[i].prepared = preparer->second(read[i].bytes);
        } catch (const std::exception& failure) {
            read[i].error = "Can't decode " + paths[i] + ": " + failure.what();
        }
    }
    return read;
}

}  // namespace

// The shared state behind the Bundles functions. It is a friend of BundleHandle, which lets it
// create and clear the private Load that all copies of a handle point to.
struct BundleLoader {
    /// A label's files are read and decoded in slices of this many, side by side on the worker threads.
    static constexpr size_t FilesPerSlice = 8;

    std::optional<std::filesystem::path> folder;
    // Empty until the first lookup. After a failed read it holds the error instead, so the file is
    // not read and the error not logged again until SetFolder or Reset.
    std::optional<Manifest> manifest;
    std::map<std::string, BundleDecoder, std::less<>> decoders;
    // Weak, so that an entry doesn't keep its file alive. An entry whose file is gone stays until
    // the path is loaded again and overwrites it.
    std::map<std::string, std::weak_ptr<const BundleFile>, std::less<>> loaded;  // by path

    static BundleLoader& Get() {
        static BundleLoader loader;
        return loader;
    }

    std::filesystem::path Folder() const { return folder.value_or(Resources::Root()); }

    const Manifest& Listing() {
        if (manifest) return *manifest;
        manifest.emplace();
        const std::filesystem::path file = Folder() / "bundles.json";
        try {
            Json::Read(Files::Read(file), *manifest, file.string());
        } catch (const std::exception& failure) {
            // Starts afresh, because the read may have filled in some bundles before it threw.
            manifest.emplace();
            manifest->error = failure.what();
            Log::Error("The asset bundles can't be used: {}", manifest->error);
        }
        return *manifest;
    }

    // Null both for a path that was never loaded and for one whose last holder has let go.
    std::shared_ptr<const BundleFile> Loaded(std::string_view path) const {
        const auto found = loaded.find(path);
        return found == loaded.end() ? nullptr : found->second.lock();
    }

    static BundleHandle Failed(std::string key, std::string error) {
        auto load = std::make_shared<BundleHandle::Load>();
        load->key = std::move(key);
        load->error = std::move(error);
        return BundleHandle(std::move(load));
    }

    /// Reads what is not loaded yet on the workers, a slice each, then finishes decoding it here; all or nothing. A
    /// load of files that are all loaded already is done at once.
    Task<BundleHandle> Fill(std::string key, std::vector<ManifestFile> files) {
        std::vector<std::string> missing;
        for (const ManifestFile& file : files)
            if (!Loaded(file.path)) missing.push_back(file.path);
        // Nothing has been awaited since the check above, so Keep finds every file and needs no
        // new ones.
        if (missing.empty()) co_return Keep(std::move(key), files, {});
        // A copy of just the first stages, which each slice captures by value: the workers never
        // touch `decoders`, which SetDecoder may change meanwhile.
        Preparers preparers;
        for (const auto& [extension, decoder] : decoders)
            if (decoder.prepare) preparers[extension] = decoder.prepare;
        std::vector<Task<std::vector<ReadFile>>> slices;
        // 19 missing files make slices of 8, 8 and 3.
        for (size_t first = 0; first < missing.size(); first += FilesPerSlice) {
            const size_t last = std::min(missing.size(), first + FilesPerSlice);
            std::vector<std::string> slice(missing.begin() + static_cast<std::ptrdiff_t>(first),
                                           missing.begin() + static_cast<std::ptrdiff_t>(last));
            slices.push_back(Tasks::Run([folder = Folder(), slice = std::move(slice), preparers] {
                return ReadAll(folder, slice, preparers);
            }));
        }
        std::vector<std::vector<ReadFile>> read;
        // Awaited in the order they were made, whichever worker is done first, so files are
        // finished in the manifest's order.
        for (Task<std::vector<ReadFile>>& slice : slices) read.push_back(co_await slice);

        // Holds the finished files until all have succeeded. Only Keep enters them in `loaded`, so
        // returning early with a failure drops them and leaves no trace there.
        std::map<std::string, std::shared_ptr<const BundleFile>, std::less<>> made;
        for (std::vector<ReadFile>& slice : read)
            for (ReadFile& one : slice) {
                if (!one.error.empty()) co_return Failed(key, one.error);
                if (Loaded(one.path)) continue;  // another load brought it in meanwhile
                try {
                    // FindIn can't return null here, since each path read was taken from `files`.
                    made[one.path] = Finish(*FindIn(files, one.path), one);
                    one.prepared.reset();  // the decoded pixels are in the object now: let them go before the next
                } catch (const std::exception& failure) {
                    co_return Failed(key, "Can't decode " + one.path + ": " + failure.what());
                }
            }
        co_return Keep(std::move(key), files, made);
    }

    std::shared_ptr<const BundleFile> Finish(const ManifestFile& entry, ReadFile& read) const {
        auto file = std::make_shared<BundleFile>();
        // Measured before the next line moves the bytes away. The size also has to outlast them,
        // for the comparison in Keep.
        file->size = static_cast<int64_t>(read.bytes.size());
        file->bytes = std::move(read.bytes);
        // The second stage gets an asset that already points to this file, so it can still read
        // the bytes. It must not store a copy of that asset in its object: the file would then
        // hold itself and never be freed.
        const auto decoder = decoders.find(ExtensionOf(entry.path));
        if (decoder != decoders.end() && decoder->second.finish)
            file->object = decoder->second.finish(Describe(entry, file), read.prepared);
        // Once the decoder has made its object (a texture holds the pixels), nothing reads the packed bytes again.
        if (file->object.has_value()) std::string().swap(file->bytes);
        return file;
    }

    BundleHandle Keep(std::string key, const std::vector<ManifestFile>& files,
                      const std::map<std::string, std::shared_ptr<const BundleFile>, std::less<>>& made) {
        auto load = std::make_shared<BundleHandle::Load>();
        load->key = std::move(key);
        load->status = BundleStatus::Succeeded;
        // Follows the manifest's order. A file that is already loaded wins over a newly made one,
        // so all holders share the same object.
        for (const ManifestFile& file : files) {
            std::shared_ptr<const BundleFile> held = Loaded(file.path);
            if (!held) {
                held = made.at(file.path);
                loaded[file.path] = held;
            }
            // A wrong size only earns a warning; the load still succeeds with the file as it is.
            if (held->size != file.size)
                Log::Warning("bundles.json gives {} a size of {} bytes; it has {}", file.path, file.size, held->size);
            load->assets.push_back(Describe(file, held));
        }
        return BundleHandle(std::move(load));
    }

    static const ManifestFile* FindIn(const std::vector<ManifestFile>& files, std::string_view path) {
        for (const ManifestFile& file : files)
            if (file.path == path) return &file;
        return nullptr;
    }

    // The path "cards/ace.png" gives the name "ace".
    static BundleAsset Describe(const ManifestFile& file, std::shared_ptr<const BundleFile> held) {
        const std::filesystem::path path(file.path);
        return {file.path, file.guid, path.stem().string(), std::move(held)};
    }

    // Clearing the shared Load empties every copy of the handle at once. Status, key and error
    // stay readable. A handle that was moved from has no Load and is left alone.
    static void Release(BundleHandle& handle) {
        if (!handle._load) return;
        handle._load->assets.clear();
        handle._load->released = true;
    }
};

namespace Bundles {

void SetFolder(std::filesystem::path folder) {
    BundleLoader& loader = BundleLoader::Get();
    loader.folder = std::move(folder);
    // Makes the next lookup read the listing of the new folder.
    loader.manifest.reset();
}

void SetDecoder(std::string extension, BundleDecoder decoder) {
    BundleLoader::Get().decoders[std::move(extension)] = std::move(decoder);
}

std::vector<std::string> Labels() {
    std::vector<std::string> labels;
    for (const ManifestBundle& bundle : BundleLoader::Get().Listing().bundles) labels.push_back(bundle.label);
    return labels;
}

// Adds up the sizes the manifest states, without looking at the files. A broken manifest lists
// nothing and so gives 0.
int64_t DownloadSize(std::string_view label) {
    BundleLoader& loader = BundleLoader::Get();
    int64_t size = 0;
    for (const ManifestBundle& bundle : loader.Listing().bundles) {
        if (bundle.label != label) continue;
        for (const ManifestFile& file : bundle.files)
            if (!loader.Loaded(file.path)) size += file.size;
    }
    return size;
}

Task<BundleHandle> LoadLabel(std::string label) {
    BundleLoader& loader = BundleLoader::Get();
    const Manifest& manifest = loader.Listing();
    if (!manifest.error.empty()) return Tasks::FromResult(BundleLoader::Failed(label, manifest.error));
    // Fill takes its own copy of the list, because SetFolder or Reset may drop the manifest while
    // the load waits for the workers.
    for (const ManifestBundle& bundle : manifest.bundles)
        if (bundle.label == label) return loader.Fill(label, bundle.files);
    return Tasks::FromResult(BundleLoader::Failed(label, "No bundle has the label '" + label + "'"));
}

Task<BundleHandle> Load(std::string reference) {
    BundleLoader& loader = BundleLoader::Get();
    const Manifest& manifest = loader.Listing();
    if (!manifest.error.empty()) return Tasks::FromResult(BundleLoader::Failed(reference, manifest.error));
    // Without this check, an empty reference would match the first file listed without a guid.
    if (reference.empty()) return Tasks::FromResult(BundleLoader::Failed(reference, "No asset reference was given"));
    for (const ManifestBundle& bundle : manifest.bundles)
        for (const ManifestFile& file : bundle.files)
            if (file.guid == reference || file.path == reference) return loader.Fill(reference, {file});
    return Tasks::FromResult(BundleLoader::Failed(reference, "No bundled asset has the reference '" + reference + "'"));
}

void Release(BundleHandle& handle) { BundleLoader::Release(handle); }

// Files still held by handles live on there, but the new loader doesn't know them and reads them
// again when asked.
void Reset() {
    BundleLoader& loader = BundleLoader::Get();
    loader = BundleLoader{};
}

}  // namespace Bundles
