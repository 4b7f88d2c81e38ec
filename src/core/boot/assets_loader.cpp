/*
 * Loads the art in two stages and reports how far it has come. Preload first awaits the parallax
 * cards' bundles one after another, then requests the shared label and every set's label without
 * waiting in between. Each label that succeeds sets its flag and goes through ReportProgress,
 * which works out the share from those flags and raises the static events. A failed label raises
 * the failure event and leaves its flag unset, so the share stays below 1.
 */
#include "core/boot/assets_loader.h"

#include <cmath>

#include "collection/catalogue/card_data.h"
#include "collection/catalogue/global_data.h"
#include "collection/catalogue/scriptable_db.h"
#include "core/persistent_singleton.h"
#include "core/services/caches/sprite_loader.h"
#include "engine/bundles/bundles.h"
#include "platform/log.h"

namespace {

using Singleton = PersistentSingleton<AssetsLoader>;

}  // namespace

AssetsLoader::~AssetsLoader() { Singleton::Release(*this); }

AssetsLoader* AssetsLoader::Instance() { return Singleton::Get(); }

void AssetsLoader::Awake() {
    // A copy that loses the claim leaves before it initialises the asset cache or sizes its flags.
    if (!Singleton::Claim(*this)) return;
    AddressableLoader<BundleAsset>::Initialize();
    _setsToLoad.assign(static_cast<size_t>(GlobalData::NumberOfSets()), false);
}

void AssetsLoader::PreloadAssets() {
    // Start calls this too, so an earlier explicit call doesn't lead to a second preload.
    if (_started) return;
    _started = true;
    StartRoutine(Preload());
}

Routine AssetsLoader::Preload() {
    if (ScriptableDB::Exists())
        for (const CardData* card : ScriptableDB::Instance().cardDataList) {
            if (!card->IsParallax3D() || !card->parallax3DSprite.IsSet()) continue;
            Log::Info("Load 3D Parallax Card: {}", card->cardName);
            const BundleHandle handle = co_await Bundles::Load(card->parallax3DSprite.AssetGuid());
            // A parallax object that can't be loaded is logged and passed over; it has no part in
            // the progress and doesn't raise the failure event.
            if (handle.Succeeded() && !handle.Assets().empty())
                AddressableLoader<BundleAsset>::Add(card->parallax3DSprite.AssetGuid(),
                                                    std::make_shared<BundleAsset>(handle.Assets().front()));
            else
                Log::Error("Can't preload object with reference {}", card->parallax3DSprite.ToString());
        }
    PreloadShared();
    for (int i = 0; i < static_cast<int>(_setsToLoad.size()); ++i) PreloadSet(i);
}

void AssetsLoader::PreloadShared() {
    // Frames, badges, pack and box art and the currencies' icons: every screen names them.
    SpriteLoader::PreloadSpritesByLabel(SharedLabel, [this](BundleStatus status) {
        if (status != BundleStatus::Succeeded) {
            Log::Warning("{} FAILED TO LOAD!", SharedLabel);
            OnPreloadFailed.Raise();
            return;
        }
        _sharedLoaded = true;
        ReportProgress();
    });
}

void AssetsLoader::ReportProgress() {
    const float progress = GetLoadingProgress();
    // Progress goes out before completion, so a listener that records the value already holds 1
    // when it hears that everything is done.
    OnPreloadProgress.Raise(progress);
    if (progress >= 1) OnPreloadCompleted.Raise();
}

void AssetsLoader::PreloadSet(int index) {
    const std::string label = AssetManagementUtil::GetCardSetLabelNameFromCardSetIndex(index);
    Log::Info("{} START LOADING (downloadSize: {})", label, SizeSuffix(Bundles::DownloadSize(label)));
    SpriteLoader::PreloadSpritesByLabel(label, [this, label, index](BundleStatus status) {
        if (status != BundleStatus::Succeeded) {
            Log::Warning("{} FAILED TO LOAD!", label);
            OnPreloadFailed.Raise();
            return;
        }
        Log::Info("{} LOADED SUCCESSFULLY", label);
        // True means loaded, whatever the vector's name suggests.
        _setsToLoad[static_cast<size_t>(index)] = true;
        ReportProgress();
    });
}

float AssetsLoader::GetLoadingProgress() const {
    // With three sets there are four labels, so the shared pictures and one set give 2 / 4 = 0.5.
    // The extra one also keeps the divisor above zero when there are no sets.
    const auto loaded = std::ranges::count(_setsToLoad, true) + (_sharedLoaded ? 1 : 0);
    return std::clamp(static_cast<float>(loaded) / static_cast<float>(_setsToLoad.size() + 1), 0.f, 1.f);
}

bool AssetsLoader::HasLoadedSet(int setIndex) const {
    return setIndex >= 0 && setIndex < static_cast<int>(_setsToLoad.size()) && _setsToLoad[setIndex];
}

std::string AssetsLoader::SizeSuffix(int64_t bytes, int decimals) {
    if (decimals < 0) throw std::invalid_argument("decimals can't be negative");
    if (bytes < 0) return "-" + SizeSuffix(-bytes, decimals);
    // Zero has no logarithm, so it is answered before the magnitude is worked out.
    if (bytes == 0) return fmt::format("{:.{}f} bytes", 0.0, decimals);
    int magnitude = static_cast<int>(std::log(static_cast<double>(bytes)) / std::log(1024.0));
    double value = static_cast<double>(bytes) / std::pow(1024.0, magnitude);
    // Moves up a unit when the rounded number would need four digits: 1,024,000 bytes are 1000.0
    // KB, which becomes 0.98 and prints as "1.0 MB". It also corrects a logarithm that lands just
    // under a whole number.
    if (std::round(value * std::pow(10.0, decimals)) / std::pow(10.0, decimals) >= 1000) {
        ++magnitude;
        value /= 1024;
    }
    return fmt::format("{:.{}Lf} {}", value, decimals, SizeSuffixes[magnitude]);
}
