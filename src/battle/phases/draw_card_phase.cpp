/*
 * Fills empty slots from the decks and finds out when a side has run dry. The per-side refill
 * draws one card at a time, lets its placement ability and any first-time hint play out, then
 * looks at the board afresh. Once the deck is empty it either leaves the gaps open or, with the
 * ground bare as well, has the battle completed. FirstDraw runs this for both sides and then hands
 * over to the tutorial or the player's attack.
 */
#include "battle/phases/draw_card_phase.h"

#include "battle/abilities/tournament_battle_ability.h"
#include "battle/board/tournament_battle_actor.h"
#include "battle/board/tournament_battle_card.h"
#include "battle/board/tournament_battle_deck.h"
#include "battle/board/tournament_battle_ground.h"
#include "battle/card_details/card_infos_ui.h"
#include "battle/phases/attack_phase.h"
#include "battle/phases/player_attack_phase.h"
#include "battle/tutorial/tournament_battle_tutorial.h"
#include "battle/tutorial/tutorial_phase.h"
#include "collection/catalogue/card_data.h"
#include "collection/save/collection_rules.h"
#include "core/saves/sections/tournament_save.h"
#include "platform/log.h"

namespace TournamentBattle::Phases {

void DrawCardPhase::Enter() { Ctx().StartRoutine(FirstDraw()); }

Routine DrawCardPhase::FirstDraw() {
    TournamentBattleState& battle = Ctx();
    co_await Co_DrawAndPlaceCards(battle);
    // The refill may have completed the battle, and no new phase may start after that.
    if (battle.GameEnded()) co_return;
    co_await Wait::Seconds(0.2f);
    if (TournamentBattleTutorial* tutorial = TournamentBattleTutorial::Instance())
        co_await tutorial->AbilitiesTutorial(battle);
    if (TournamentBattleTutorial::ScriptApplies(battle))
        battle.SetPhase<TutorialPhase>();
    else
        battle.SetPhase<PlayerAttackPhase>();
}

Routine DrawCardPhase::Co_DrawAndPlaceCards(TournamentBattleState& ctx) {
    co_await Co_DrawAndPlaceCards(*ctx.Player);
    // If the player's refill ended the battle, this one leaves at its first loop test and draws
    // nothing.
    co_await Co_DrawAndPlaceCards(*ctx.Opponent);
}

Routine DrawCardPhase::Co_DrawAndPlaceCards(TournamentBattleActor& actor) {
    TournamentBattleState& battle = *TournamentBattleState::Instance();
    TournamentBattleGround& ground = *actor.Ground;
    TournamentBattleDeck& deck = *actor.Deck;
    // Both conditions are tested again for each card, since a placement ability can change the
    // board or end the battle.
    while (!battle.GameEnded() && ground.HasEmptySlots()) {
        if (!deck.IsEmpty()) {
            // Taken before the draw, while the card is still in the pile; this relies on
            // DrawCardAndPlaceIt drawing the last card.
            Ref<TournamentBattleCard> card = deck.Cards().back();
            co_await deck.DrawCardAndPlaceIt();
            if (!card) continue;
            co_await AttackPhase::ExecuteSpecialAbility(*card, nullptr, AbilityActivationTime::OnPlaced);
            if (card) co_await NewAbilityHint(*card);
            continue;
        }
        // The deck is empty here. With cards still on the ground the side plays on with gaps; only
        // a bare ground leads to the check, which looks at both sides and not just this one.
        if (!ground.HasCards()) {
            BattleMatchResult result;
            if (CheckForGameOver(result)) co_await battle.Co_GameCompleted(result);
        }
        // The slots stay empty with nothing left to draw, so without this exit the loop would
        // never end.
        co_return;
    }
}

bool DrawCardPhase::CheckForGameOver(BattleMatchResult& result) {
    const TournamentBattleState& battle = *TournamentBattleState::Instance();
    const bool playerOut = battle.Player->NoMoreCards(), opponentOut = battle.Opponent->NoMoreCards();
    // Both sides out must be tested first, or a draw would be reported as a loss. `result` is
    // written only when the method returns true.
    if (playerOut && opponentOut) {
        Log::Info("DRAW!");
        result = BattleMatchResult::Draw;
    } else if (playerOut) {
        Log::Info("LOSE!");
        result = BattleMatchResult::Lose;
    } else if (opponentOut) {
        Log::Info("WIN!");
        result = BattleMatchResult::Win;
    } else {
        return false;
    }
    return true;
}

Routine DrawCardPhase::NewAbilityHint(TournamentBattleCard& card) {
    const TournamentBattleAbility* ability = card.cardData ? card.cardData->ability : nullptr;
    TournamentSave* section = CollectionRules::CurrentSections().tournaments;
    if (!ability || !ability->NeedsTutorial() || !section || section->HasDoneAbilityTutorial(*ability)) co_return;
    // `ability` is set only when cardData is, so the test above covers this dereference as well.
    CardInfosUI::ShowCard(*card.cardData, card.upgradesAmount, nullptr);
    // Recorded before the wait, so the hint counts as seen even if the battle is left with the
    // panel open.
    section->AbilityTutorialCompleted(*ability);
    co_await Wait::While([] { return CardInfosUI::IsVisible(); });
}

}  // namespace TournamentBattle::Phases
