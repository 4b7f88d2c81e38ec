/*
 * Adds the shared overlays to a scene: one canvas carries the popups, transition, touch blocker
 * and video offers, and separate objects carry the tutorial hand, the sound players and the
 * haptics. The sound players are filled here from audio data looked up by name and currencies
 * looked up by type, so both must be available before the call. The showcase scene uses the same
 * function as the main scene, so nothing here may depend on the main scene's screens.
 */
#include "app/main_overlays.h"

#include "collection/currencies/currency_manager.h"
#include "collection/rewards/rv_super_pack.h"
#include "core/services/audio/audio_data.h"
#include "core/services/timing/interruption_manager.h"
#include "engine/scene/object.h"
#include "engine/scene/scene.h"
#include "engine/ui/canvas.h"
#include "liveops/ads/rv_double_reward.h"
#include "liveops/ads/rv_trophy_road_superpack.h"
#include "ui/haptics/haptic_feedback_implementation.h"
#include "ui/info/info_views.h"
#include "ui/kit/layers.h"
#include "ui/level/level_up_ui_view.h"
#include "ui/popup/popup_requests_helper.h"
#include "ui/popup/popup_ui_view.h"
#include "ui/progression_map/progression_map_view.h"
#include "ui/sound/currency_audio_player.h"
#include "ui/sound/player_level_audio_player.h"
#include "ui/sound/tab_bar_audio_player.h"
#include "ui/sound/transition_ui_audio_player.h"
#include "ui/transitions/input_blocker_ui.h"
#include "ui/transitions/transition_ui_view.h"

namespace {

using Audio::Data::AudioData;

// Points at the lookup function itself, so nothing is looked up until `Sound` is called with a
// name while the scene is being built.
constexpr auto Sound = &Audio::Data::AudioData::Named;

void BuildSoundPlayers(Object& root) {
    auto& currencies = root.AddChild("Currency sounds").Add<CurrencyAudioPlayer>();
    const Currency* money = CurrencyManager::GetCurrency<Money>();
    const Currency* gems = CurrencyManager::GetCurrency<Gem>();
    // A currency that is not found is null and gets no entry, so the dictionaries never hold a
    // null key. Both currencies share one spawn sound, but each has its own sound for being
    // collected.
    for (const Currency* currency : {money, gems})
        if (currency) currencies.currenciesSpawnAudioDict.Set(currency, Sound("SpraySparkle"));
    if (money) currencies.currenciesCollectedAudioDict.Set(money, Sound("Coin"));
    if (gems) currencies.currenciesCollectedAudioDict.Set(gems, Sound("GemChime"));

    auto& level = root.AddChild("Level sounds").Add<PlayerLevelAudioPlayer>();
    level.plSpawnAudio = Sound("SpraySparkle");
    level.plCollectAudio = Sound("XpTick");
    root.AddChild("Tab bar sounds").Add<TabBarAudioPlayer>().tabButtonAudio = Sound("Tap");
    root.AddChild("Transition sounds").Add<TransitionUIAudioPlayer>().jingleAudio = Sound("LogoJingle");
}

}  // namespace

void BuildMainOverlays(Scene& scene) {
    Object& canvas = scene.CreateObject("Overlays");
    canvas.Add<Canvas>();
    canvas.AddChild("Templates").Add<UI::Popup::PopupRequestsHelper>();
    BuildPopupWindow(canvas);
    UI::BuildInputBlocker(canvas);
    BuildTransitionOverlay(canvas);
    Object& offers = canvas.AddChild("Video offers");
    offers.Add<Advertising::RVDoubleReward>();
    offers.Add<Advertising::RVTrophyRoadSuperpack>();
    offers.Add<RvSuperPack>();
    MakeLevelUpUI(canvas, Kit::CanvasOrder::Popups);
    MakePackInfoUI(canvas, Kit::CanvasOrder::Popups);
    MakeMissingCardInfoUI(canvas, Kit::CanvasOrder::Popups);
    // Ten below the popups, so that a popup opened from the map appears in front of it.
    MakeProgressionMapUI(canvas, Kit::CanvasOrder::Popups - 10);
    // The hint hand that every screen's tutorial shares; built last, so it is the one they find.
    scene.CreateObject("Interruptions").Add<InterruptionManager>();
    BuildSoundPlayers(scene.CreateObject("Sound players"));
    scene.CreateObject("Haptics").Add<HapticFeedbackImplementation>();
}
