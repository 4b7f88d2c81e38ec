/*
 * Assembles the mode's objects in the scene it is given. One root object carries the manager, and
 * a child of it carries the audio player, whose sound fields are filled here by name. The screen
 * is built last by its own function, which gets the scene and not the root.
 */
#include "modes/ascension/ascension_view.h"

#include "core/services/audio/audio_data.h"
#include "engine/scene/object.h"
#include "engine/scene/scene.h"
#include "modes/ascension/ascension_audio_player.h"
#include "modes/ascension/ascension_manager.h"
#include "modes/ascension/ui/ascension_ui_view.h"

namespace Ascension {

namespace {

// Points to the lookup function, so `Sound("Flip")` below is a call to `AudioData::Named("Flip")`.
constexpr auto Sound = &Audio::Data::AudioData::Named;

}  // namespace

void BuildAscension(Scene& scene) {
    Object& root = scene.CreateObject("Ascension");
    root.Add<AscensionManager>();
    auto& sounds = root.AddChild("Ascension sounds").Add<AscensionAudioPlayer>();
    sounds.spawnStartAudio = Sound("PackWhoosh");
    sounds.cardSpawnedAudio = Sound("Flip");
    sounds.selectionBtnAudio = Sound("Tap");
    sounds.scoreParticleSpawnSound = Sound("SpraySparkle");
    sounds.scoreParticleReachesSound = Sound("XpTick");
    sounds.cardsSwitchStartSound = Sound("Swipe");
    sounds.cardsSwitchEndSound = Sound("CardLand");
    // Fields may share a sound: the heal's start uses the same name as the score particle's spawn.
    sounds.meleeChangeAbilitySound = Sound("HitRiser");
    sounds.healCastStartAbilitySound = Sound("SpraySparkle");
    sounds.healCastEndAbilitySound = Sound("HealChime");
    sounds.hauntingAbilityAttackStart = Sound("AbilityThrow");
    sounds.hauntingAbilityAttackEnd = Sound("AbilityImpact");
    sounds.scrollSound = Sound("PageTurn");
    sounds.chestChangeSound = Sound("HitShimmer");
    sounds.chestShakeAudio = Sound("PackCrinkle");
    sounds.chestReleaseRewardSound = Sound("Fanfare");
    UI::BuildAscensionUI(scene);
}

}  // namespace Ascension
