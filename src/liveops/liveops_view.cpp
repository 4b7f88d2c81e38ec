/*
 * Assembles the live operations in the main scene by calling each feature's builder in turn, then
 * adds one object that carries their sound players. The players listen to static events, so they
 * need no reference to the views built before them.
 */
#include "liveops/liveops_view.h"

#include "core/services/audio/audio_data.h"
#include "engine/scene/object.h"
#include "engine/scene/scene.h"
#include "liveops/daily_tasks/ui/tasks_ui_view.h"
#include "liveops/liveops_audio_player.h"
#include "liveops/lucky_spin/lucky_spin_audio_player.h"
#include "liveops/lucky_spin/lucky_spin_view.h"
#include "liveops/notifications/notifications_view.h"
#include "liveops/shop/ui/shop_ui_view.h"

namespace {

constexpr auto Sound = &Audio::Data::AudioData::Named;

// Both players sit on one object of their own, so their sounds do not depend on a panel being
// active. The clips are looked up by name.
void BuildSounds(Scene& scene) {
    Object& root = scene.CreateObject("Live ops sounds");
    auto& wheel = root.Add<LuckySpin::LuckySpinAudioPlayer>();
    wheel.pocketAudio = Sound("TileClick");
    wheel.stopAudio = Sound("CardLand");
    wheel.rewardAudio = Sound("Fanfare");
    auto& sounds = root.Add<LiveOpsAudioPlayer>();
    sounds.bundleBoughtAudio = Sound("Coin");
    sounds.taskUpdatedAudio = Sound("XpTick");
}

}  // namespace

void BuildLiveOps(Scene& scene) {
    IAPSystem::BuildShop(scene);
    GameTasks::BuildDailyTasks(scene);
    LuckySpin::BuildLuckySpin(scene);
    BuildDeviceServices(scene);
    BuildSounds(scene);
}
