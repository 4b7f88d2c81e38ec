/*
 * Gathers the two boot conditions and turns them into a bar position and a scene change. The
 * loader's static events and the connection probe's callback feed SetProgress, which stores the
 * amount and animates the bar to the weighted sum. CheckConditions runs after either one finishes,
 * and whichever comes last finds both at 1 and loads the scene.
 */
#include "core/boot/bootstrapper.h"

#include "collection/catalogue/global_data.h"
#include "core/boot/assets_loader.h"
#include "core/boot/check_internet_connection.h"
#include "core/boot/connection_error_ui.h"
#include "engine/scene/world.h"
#include "engine/tweens/tweens.h"
#include "engine/ui/label.h"
#include "platform/log.h"
#include "ui/kit/bars.h"

namespace {

// Indexed by Condition, so the order has to match the enum.
constexpr const char* ConditionNames[] = {"Connection", "AssetsPreload"};

}  // namespace

void Bootstrapper::Awake() {
    // Two conditions give 0.9 / 2 = 0.45 each.
    _conditionProgressIncrement = 0.9f / static_cast<float>(_conditions.size());
    if (versionText) versionText->SetText("Version " + GlobalData::BuildVersion());
    if (progressBar) progressBar->SetProgress(0);
    AssetsLoader::OnPreloadProgress.Add(this, &Bootstrapper::PreloadProgress);
    AssetsLoader::OnPreloadCompleted.Add(this, &Bootstrapper::CheckConditions);
    AssetsLoader::OnPreloadFailed.Add(this, &Bootstrapper::PreloadFailed);
}

void Bootstrapper::OnDestroy() {
    // The events are static and outlive this object, so they would otherwise go on calling it
    // after its destruction.
    AssetsLoader::OnPreloadProgress.RemoveAll(this);
    AssetsLoader::OnPreloadCompleted.RemoveAll(this);
    AssetsLoader::OnPreloadFailed.RemoveAll(this);
    _bar.Kill();
}

void Bootstrapper::Start() {
    if (!AssetsLoader::Instance()) throw std::logic_error("The boot needs the assets loader to exist first");
    // Picks up progress reported before Awake subscribed. If the preload is already complete, no
    // further event comes, and the probe's callback is what triggers the check.
    _conditions[static_cast<size_t>(Condition::AssetsPreload)] = AssetsLoader::Instance()->GetLoadingProgress();
    StartRoutine(CheckInternetConnection::CheckConnectionCo([this](bool connected) {
        if (connected) {
            SetProgress(Condition::Connection, 1);
            CheckConditions();
            return;
        }
        Log::Warning("Connection error!");
        if (connectionErrorUI) connectionErrorUI->Show();
    }));
}

void Bootstrapper::PreloadFailed() {
    if (connectionErrorUI) connectionErrorUI->Show();
}

void Bootstrapper::SetProgress(Condition condition, float amount) {
    _conditions[static_cast<size_t>(condition)] = amount;
    float sum = 0;
    for (float value : _conditions) sum += value;
    // A finished connection and a half-done preload give 0.45 * 1.5 = 0.675.
    const float target = std::clamp(_conditionProgressIncrement * sum, 0.f, 1.f);
    Log::Info("SET PROGRESS {} {} -> {}", ConditionNames[static_cast<size_t>(condition)], amount, target);
    AnimateBar(target);
}

void Bootstrapper::AnimateBar(float to) {
    if (!progressBar) return;
    // The new tween starts from the value on screen, so a target that changes midway doesn't make
    // the bar jump.
    _bar.Kill();
    Kit::ProgressBar* bar = progressBar.Get();
    _bar = Tweens::Value(_shown, to, 0.3f, [this, bar](float value) {
               _shown = value;
               bar->SetProgress(value);
           }).LinkTo(*this);
}

void Bootstrapper::CheckConditions() {
    Log::Info("CHECK CONDITIONS");
    // The flag keeps a later call from loading the scene a second time.
    if (_loading || std::ranges::any_of(_conditions, [](float value) { return value < 1; })) return;
    _loading = true;
    Log::Info("LOADING COMPLETED!");
    AnimateBar(1);
    World::Current().LoadScene(sceneAfterLoading);
}
