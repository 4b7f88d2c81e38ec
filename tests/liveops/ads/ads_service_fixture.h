#pragma once

#include <memory>
#include <string>
#include <vector>

#include "app/ads_links.h"
#include "app/game.h"
#include "app/remote_variable_store.h"
#include "core/remote/dvr.h"
#include "core/saves/save_load_manager.h"
#include "core/saves/scriptable_save_manager.h"
#include "engine/scene/object.h"
#include "liveops/ads/ads_manager.h"
#include "sdk/ads/ads_fixture.h"
#include "sdk/config/orvex_config.h"
#include "sdk/core/kivo_plumo.h"
#include "sdk/core/kivo_sdk.h"

/// The SDK on the shipped files and the dummy ads, the save store and the ads service, made as the game makes them.
/// `Restart` ends all three and makes them again on the same data folder, as a new run of the game would.
class AdsServiceTest : public AdsTest {
protected:
    static constexpr const char* Password = "test-password15";

    std::unique_ptr<Kivo::Sdk::KivoSdk> sdk;
    Object* managers = nullptr;
    std::vector<bool> outcomes;

    AdsServiceTest() {
        RegisterGameTypes();
        SaveLoadManager::Configure(data, Password);
        PlayerSave::links = {};
        LinkAds();
    }

    ~AdsServiceTest() override {
        // The callback table outlives the test.
        for (const auto& id : _listened) Advertising::AdsManager::RemoveListener(id, this);
        DestroyManagers();
        sdk.reset();
        RunFrames(1);
        PlayerSave::links = {};
    }

    /// Starts the SDK, as the app does before the first scene; an empty url stays offline.
    void StartSdk(const std::string& liveOpsUrl = "") {
        KivoGames::Orvex::Config::SetStore(std::make_shared<TypedRemoteVariableStore>());
        sdk = Kivo::Sdk::KivoSdk::Start(
            {.dataFolder = data, .assetsFolder = BakedAssetsPath(), .liveOpsUrl = liveOpsUrl});
    }

    /// Wakes the save store and the ads service; `beforeAds` runs on the loaded save before the service wakes.
    void WakeManagers(const std::function<void(PlayerSave&)>& beforeAds = {}) {
        world.Build([&] {
            managers = &Object::Create("Managers");
            managers->Add<ScriptableSaveManager>();
            managers->Add<SaveLoadManager>();
        });
        if (beforeAds) beforeAds(Player());
        world.Build([] { Object::Create("AdsManager").Add<Advertising::AdsManager>(); });
    }

    void Start(const std::function<void(PlayerSave&)>& beforeAds = {}, const std::string& liveOpsUrl = "") {
        StartSdk(liveOpsUrl);
        WakeManagers(beforeAds);
    }

    /// A returning player whose first-install delay has run out.
    static void Returning(PlayerSave& player) {
        player.timeToStartInterstitialAds = 0;
        player.SetDirty();
    }

    void Restart(const std::string& liveOpsUrl = "") {
        DestroyManagers();
        sdk.reset();
        RunFrames(1);
        Start({}, liveOpsUrl);
    }

    /// What a new process would know of a remote variable before the SDK applies its cached answer.
    static void ForgetRemoteVariable(const std::string& key, int builtIn) {
        auto& database = KivoGames::Orvex::Config::DvrDatabase();
        database.Raw.GetOrCreate(key, "").SetValue(std::to_string(builtIn));
        database.Ints.GetOrCreate(key, builtIn).SetValue(builtIn);
    }

    void DestroyManagers() {
        if (Advertising::AdsManager* ads = Advertising::AdsManager::Instance()) Destroy(ads->GetObject());
        if (managers) Destroy(*managers);
        managers = nullptr;
        RunFrames(1);
    }

    Advertising::AdsManager& Ads() { return *Advertising::AdsManager::Instance(); }
    PlayerSave& Player() { return SaveLoadManager::Instance().playerSave; }
    float Countdown() { return Ads().InterstitialTimer() ? Ads().InterstitialTimer()->RemainingTime() : -1.f; }

    /// Records the outcomes of a rewarded-video offer.
    void Listen(const Advertising::RewardedVideoId& id) {
        Advertising::AdsManager::AddListener(id, this, [this](bool paid) { outcomes.push_back(paid); });
        _listened.push_back(id);
    }

    bool WaitForVideo() {
        return RunUntil([&] { return Ads().RewardedAvailable(); });
    }

private:
    std::vector<Advertising::RewardedVideoId> _listened;
};
