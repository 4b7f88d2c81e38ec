#pragma once

#include <utility>
#include <vector>

#include "battle/battle_match_result.h"
#include "core/services/audio/audio_player.h"
#include "engine/events/event.h"

class Object;

namespace TournamentBattle {

class TournamentBattleCard;

/// The battle's sounds: cards landing on the pile and the ground, the attacker chosen, every strike, throw, status
/// and heal of the abilities, a card's defeat, and the result's fanfare or, for any other result than a win, its
/// sting. It only listens.
class TournamentBattleAudioPlayer : public Audio::Components::AudioPlayer {
public:
    const Audio::Data::AudioData* cardSpawnedAudio = nullptr;
    const Audio::Data::AudioData* cardPlacedAudio = nullptr;
    const Audio::Data::AudioData* selectCardAudio = nullptr;
    const Audio::Data::AudioData* meleeAttAudio = nullptr;
    const Audio::Data::AudioData* rangedAttStartAudio = nullptr;
    const Audio::Data::AudioData* rangedAttHitAudio = nullptr;
    const Audio::Data::AudioData* poisonHitAudio = nullptr;
    const Audio::Data::AudioData* poisonEffectAudio = nullptr;
    const Audio::Data::AudioData* freezeAttHitAudio = nullptr;
    const Audio::Data::AudioData* freezeEffectAudio = nullptr;
    const Audio::Data::AudioData* electrifyAudio = nullptr;
    const Audio::Data::AudioData* healingStartAudio = nullptr;
    const Audio::Data::AudioData* healingHitAudio = nullptr;
    const Audio::Data::AudioData* enthusiasticStartAudio = nullptr;
    const Audio::Data::AudioData* enthusiasticPerformedAudio = nullptr;
    const Audio::Data::AudioData* hauntingStartAudio = nullptr;
    const Audio::Data::AudioData* hauntingPerformedAudio = nullptr;
    const Audio::Data::AudioData* cardDefeatAudio = nullptr;
    const Audio::Data::AudioData* winAudio = nullptr;
    const Audio::Data::AudioData* loseAudio = nullptr;

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    using Cue = std::pair<Event<>*, const Audio::Data::AudioData * TournamentBattleAudioPlayer::*>;
    /// Every event without arguments that it hears, with the field it plays.
    static std::vector<Cue> Cues();
    void OnBattleEnd(BattleMatchResult result);
    void OnDie(TournamentBattleCard&) { Play(cardDefeatAudio); }
    static void Play(const Audio::Data::AudioData* sound);
};

/// The sound player of the battle, with its baked sounds, under `parent`.
void BuildBattleSounds(Object& parent);

}  // namespace TournamentBattle
