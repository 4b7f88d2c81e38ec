#pragma once

#include <any>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

/// One file of a bundle: its size, and the object its decoder made of it (a texture, a sound) or, when no decoder
/// made one, its bytes.
struct BundleFile {
    int64_t size = 0;
    std::string bytes;
    std::any object;
};

/// One loaded asset: where it lives below the assets folder, its guid, and its name (the file's name without
/// folders or extension, which is how sprites are looked up). Copies share the file.
struct BundleAsset {
    std::string path;
    std::string guid;
    std::string name;
    std::shared_ptr<const BundleFile> file;

    /// The file's bytes, when no decoder made an object of them; else empty.
    std::string_view Bytes() const { return file ? std::string_view(file->bytes) : std::string_view(); }
    /// What the decoder made, when it made a `T`; else null.
    template <class T>
    const T* Object() const {
        return file ? std::any_cast<T>(&file->object) : nullptr;
    }
};

enum class BundleStatus { Succeeded, Failed };

/// The outcome of a load: its status, the failure's text, and the assets, in the order the manifest lists them.
/// Copies share one load, so releasing any of them releases it for all; a released load holds no assets.
class BundleHandle {
public:
    BundleHandle() = default;

    BundleStatus Status() const { return _load ? _load->status : BundleStatus::Failed; }
    bool Succeeded() const { return Status() == BundleStatus::Succeeded; }
    const std::string& Error() const { return _load->error; }
    /// The label or the reference that was loaded.
    const std::string& Key() const { return _load->key; }
    const std::vector<BundleAsset>& Assets() const { return _load->assets; }
    bool IsReleased() const { return _load && _load->released; }

private:
    friend struct BundleLoader;

    struct Load {
        std::string key;
        BundleStatus status = BundleStatus::Failed;
        std::string error;
        std::vector<BundleAsset> assets;
        bool released = false;
    };

    explicit BundleHandle(std::shared_ptr<Load> load) : _load(std::move(load)) {}

    std::shared_ptr<Load> _load = std::make_shared<Load>();
};
