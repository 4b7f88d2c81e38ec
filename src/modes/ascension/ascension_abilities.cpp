/*
 * Plays two card abilities as coroutines. The haunting buff picks its targets, flies projectiles
 * at them and applies the effect to those still on the board, first to damage and then to heal.
 * The random ability writes a new ability into the card's data and sets the card up again from it.
 * Cards can leave during any wait, so references are checked again after the longer ones, and
 * static events mark the moments others react to.
 */
#include "modes/ascension/ascension_abilities.h"

#include <cmath>

#include "battle/abilities/battle_queries.h"
#include "battle/abilities/projectile_volley.h"
#include "battle/abilities/target_selectors.h"
#include "battle/abilities/tournament_battle_ability.h"
#include "battle/board/tournament_battle_card.h"
#include "battle/deck_card_data.h"
#include "battle/phases/attack_phase.h"
#include "collection/catalogue/card_data.h"
#include "core/services/pools/pool_data.h"
#include "core/services/random/game_util.h"
#include "engine/data/resources.h"
#include "modes/ascension/perks.h"

namespace Ascension::Abilities {

namespace {

using namespace TournamentBattle::BattleQueries;
using TournamentBattle::TournamentBattleCard;

constexpr float HealStepSeconds = 0.5f;

/// The card's starting power in battle, from its deck entry: a run card's copy already carries the run's power.
int PurePower(const TournamentBattleCard& card) { return card.GetDeckCardData().PurePower(); }

// Takes its Ref by value because the routines are collected first and awaited later, when the
// loop's own reference is gone.
Routine Heal(Ref<TournamentBattleCard> card, int amount) {
    if (!OnBoard(card)) co_return;
    card->AddPower(amount);
    co_await Wait::Seconds(HealStepSeconds);
}

// Takes the Ref by reference, which holds only while the caller awaits the routine at once; stored
// for later, it could outlive the Ref. PutDown has the same rule.
Routine Lift(const Ref<TournamentBattleCard>& card) {
    if (card) co_await WaitFor(card->LiftUpAnimation());
}

Routine PutDown(const Ref<TournamentBattleCard>& card) {
    if (card) co_await WaitFor(card->FallDownAnimation());
}

/// The catalogue's own card object, which a battle must never change; a copy keeps the path it was loaded from.
bool IsCatalogueCard(const CardData& card) {
    // The path alone can't tell them apart, so the object's address is compared with the loaded
    // one.
    return !card.AssetPath().empty() && Resources::Load<CardData>(card.AssetPath()) == &card;
}

}  // namespace

HauntingBuffBehaviour::HauntingBuffBehaviour() = default;
HauntingBuffBehaviour::~HauntingBuffBehaviour() = default;

int HauntingBuffBehaviour::DamageAmount(const TournamentBattleCard& card) const {
    // Rounds down: a pure power of 7 at 0.4 gives 2.8, so a blow of 2.
    return static_cast<int>(std::floor(damageInitialPowerPercent * static_cast<float>(PurePower(card))));
}

int HauntingBuffBehaviour::HealAmount(const TournamentBattleCard& card) const {
    // Rounds up, unlike the damage: a pure power of 7 at 0.2 gives 1.4, so a heal of 2.
    return static_cast<int>(std::ceil(healPowerPercent * static_cast<float>(PurePower(card))));
}

std::string HauntingBuffBehaviour::IconSubText(const TournamentBattleCard& card) const {
    return std::to_string(DamageAmount(card));
}

Routine HauntingBuffBehaviour::Execute(CardRef card, CardRef target) const {
    if (!card) co_return;
    Cards struck = damageSelector ? damageSelector->GetTargetCards(*card, target) : Cards{};
    if (!struck.empty()) {
        OnAttackStart.Raise();
        // Taken before the flight, while the card is known to exist. The same number goes to each
        // struck card.
        const int damage = DamageAmount(*card);
        co_await TournamentBattle::ProjectileVolley{.ball = fireballPool, .landing = hitVfxPool, .placedInPlace = true}
            .Fly(*card, struck);
        OnAttackPerformed.Raise();
        std::vector<Routine> blows;
        // Cards that left the board during the flight are dropped here. The blows are gathered
        // first so that WaitAll can wait for them together.
        for (const Ref<TournamentBattleCard>& hit : StillOnBoard(struck))
            blows.push_back(TournamentBattle::Phases::AttackPhase::Damage(*hit, damage, true, card.Get()));
        co_await WaitAll(std::move(blows));
    }
    // The card may be gone after the volley and the blows, and without it there is neither a pure
    // power to heal from nor a place to throw from.
    if (!card) co_return;
    Cards healed = healSelector ? healSelector->GetTargetCards(*card, target) : Cards{};
    if (healed.empty()) co_return;
    const int amount = HealAmount(*card);
    card->PlayBuffAnim();
    co_await Lift(card);
    OnHealStart.Raise();
    co_await TournamentBattle::ProjectileVolley{.ball = healballPool, .landing = healVfxPool}.Fly(*card, healed);
    OnHealPerformed.Raise();
    std::vector<Routine> heals;
    for (const Ref<TournamentBattleCard>& friendCard : StillOnBoard(healed)) heals.push_back(Heal(friendCard, amount));
    co_await WaitAll(std::move(heals));
    co_await PutDown(card);
}

void HauntingBuffBehaviour::Fields(Archive& archive) {
    archive("damageSelector", damageSelector);
    archive("damageInitialPowerPercent", damageInitialPowerPercent);
    archive("fireballPool", fireballPool);
    archive("hitVfxPool", hitVfxPool);
    archive("healSelector", healSelector);
    archive("healPowerPercent", healPowerPercent);
    archive("healballPool", healballPool);
    archive("healVfxPool", healVfxPool);
}

Routine RandomAbilityBehaviour::Execute(CardRef card, CardRef) const {
    if (!OnBoard(card) || abilities.empty() || !card->cardData) co_return;
    card->PlayBuffAnim();
    OnAbilitychanged.Raise();
    // A run card's copy is not the catalogue's object, so it is not copied again: with no
    // ownCardData, the new ability is written straight into cardData.
    if (IsCatalogueCard(*card->cardData)) card->ownCardData = std::make_shared<CardData>(*card->cardData);
    CardData* data = card->ownCardData ? card->ownCardData.get() : card->cardData;
    data->ability = GameUtil::GetRandomElement(abilities);
    co_await Lift(card);
    // The card can leave the board during the lift; its data then has the new ability, but it is
    // not set up again.
    if (!OnBoard(card)) co_return;
    card->Setup(TournamentBattle::DeckCardData(data, 0, meleePerk));
    // Setting up lays the card face down as in its pile; on the board it shows its face again.
    card->ShowUI();
    co_await PutDown(card);
    co_await Wait::Frames(1);
}

void RandomAbilityBehaviour::Fields(Archive& archive) {
    archive("abilities", abilities);
    archive("meleePerk", meleePerk);
}

}  // namespace Ascension::Abilities
