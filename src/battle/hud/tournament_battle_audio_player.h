#pragma once

#include <vector>

#include "battle/battle_match_result.h"
#include "core/services/audio/audio_player.h"
#include "engine/events/event.h"

class Object;

namespace TournamentBattle {

class TournamentBattleCard;

/// The battle's sounds: cards landing on the pile and the ground, the attacker chosen, every strike, throw and heal
/// of the abilities, a card's death, and the result's fanfare or sting. It only listens.
class TournamentBattleAudioPlayer : public Audio::Components::AudioPlayer {
public:
    const Audio::Data::AudioData* cardSpawnedAudio = nullptr;
    const Audio::Data::AudioData* cardPlacedAudio = nullptr;
    const Audio::Data::AudioData* cardSelectedAudio = nullptr;
    const Audio::Data::AudioData* meleeHitAudio = nullptr;
    const Audio::Data::AudioData* cardDieAudio = nullptr;
    const Audio::Data::AudioData* abilityThrowAudio = nullptr;
    const Audio::Data::AudioData* abilityImpactAudio = nullptr;
    const Audio::Data::AudioData* healAudio = nullptr;
    const Audio::Data::AudioData* freezeAudio = nullptr;
    const Audio::Data::AudioData* electrifyAudio = nullptr;
    const Audio::Data::AudioData* poisonAudio = nullptr;
    const Audio::Data::AudioData* winAudio = nullptr;
    const Audio::Data::AudioData* loseAudio = nullptr;

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void PlayAbilitySounds();
    /// Every ability and status event it hears, for leaving them.
    static std::vector<Event<>*> AbilityEvents();
    void OnBattleEnd(BattleMatchResult result);
    void OnDie(TournamentBattleCard&) { Play(cardDieAudio); }
    static void Play(const Audio::Data::AudioData* sound);
};

/// The sound player of the battle, with its baked sounds, under `parent`.
void BuildBattleSounds(Object& parent);

}  // namespace TournamentBattle
