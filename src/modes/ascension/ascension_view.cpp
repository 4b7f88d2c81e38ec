#include "modes/ascension/ascension_view.h"

#include "core/services/audio/audio_data.h"
#include "engine/scene/object.h"
#include "engine/scene/scene.h"
#include "modes/ascension/ascension_audio_player.h"
#include "modes/ascension/ascension_manager.h"
#include "modes/ascension/ui/ascension_ui_view.h"

namespace Ascension {

namespace {

constexpr auto Sound = &Audio::Data::AudioData::Named;

}  // namespace

void BuildAscension(Scene& scene) {
    Object& root = scene.CreateObject("Ascension");
    root.Add<AscensionManager>();
    auto& sounds = root.AddChild("Ascension sounds").Add<AscensionAudioPlayer>();
    sounds.dealAudio = Sound("PackWhoosh");
    sounds.cardRevealAudio = Sound("Flip");
    sounds.pointsSpawnAudio = Sound("SpraySparkle");
    sounds.pointLandAudio = Sound("XpTick");
    sounds.selectionAudio = Sound("Tap");
    sounds.switchAudio = Sound("CardLand");
    sounds.chestChangedAudio = Sound("HitShimmer");
    sounds.chestShakeAudio = Sound("PackCrinkle");
    sounds.rewardReleaseAudio = Sound("Fanfare");
    sounds.scrollAudio = Sound("PageTurn");
    sounds.abilityThrowAudio = Sound("AbilityThrow");
    sounds.abilityImpactAudio = Sound("AbilityImpact");
    sounds.healAudio = Sound("HealChime");
    sounds.abilityChangedAudio = Sound("HitRiser");
    UI::BuildAscensionUI(scene);
}

}  // namespace Ascension
