/*
 * Pays the card rewards recorded in an older trophy-road or tournament save into the collection.
 * Both steps walk the saved progress, skip references that do not resolve, and hand what was
 * earned to GiveCard, which works on the current collection rules. Sleeving follows the last gift,
 * and then the collection and the section are both marked dirty.
 */
#include "modes/progression/pack_pools_progression.h"

#include "collection/catalogue/card_data.h"
#include "collection/catalogue/card_set.h"
#include "collection/catalogue/global_data.h"
#include "collection/catalogue/pack_pool.h"
#include "collection/rewards/reward_kinds.h"
#include "collection/save/collection_rules.h"
#include "core/saves/save_load_manager.h"
#include "modes/tournaments/card_deck.h"
#include "modes/tournaments/tournament_data.h"
#include "modes/trophy_road/league_tiers.h"
#include "modes/trophy_road/trophy_road_league_data.h"

namespace {

/// A paid card reward's card joins the collection; any other reward is not paid again.
void GiveCard(CollectionRules& rules, const Reward* reward) {
    const auto* single = dynamic_cast<const SingleCardReward*>(reward);
    // The collection takes authored cards by pointer to what it may own; it never changes them.
    CardData* card = single ? const_cast<CardData*>(single->GetCardData()) : nullptr;
    // A null reward also ends here, because dynamic_cast of a null pointer gives null.
    if (!card) return;
    if (card->rarity && card->rarity == GlobalData::PromoCardRarity())
        rules.AddPromoCard(card);
    else
        rules.AddCard(card);
}

void TrophyRoadStep(TrophyRoadSave& save) {
    CollectionRules rules = CollectionRules::Current();
    for (const auto& [reference, league] : save.leaguesProgress) {
        const TrophyRoad::TrophyRoadLeagueData* data = reference.Value();
        if (!data) continue;
        for (const auto& tier : data->tiers) {
            const auto* progress = league.tiersProgress.TryGet(tier->guid);
            const auto* rewardTier = dynamic_cast<const TrophyRoad::GiveRewardTier*>(tier.get());
            // A tier pays if it has recorded progress, is completed and is a GiveRewardTier.
            if (progress && progress->completed && rewardTier) GiveCard(rules, rewardTier->Reward());
        }
    }
    rules.SleeveAllNewCards();
    rules.Save().SetDirty();
    save.SetDirty();
}

void TournamentStep(TournamentSave& save) {
    CollectionRules rules = CollectionRules::Current();
    for (const auto& [reference, won] : save.tournamentsProgress) {
        const Tournaments::TournamentData* tournament = reference.Value();
        if (!tournament) continue;
        // The recorded count is capped by the tournament's length: 5 won with 3 matches pays
        // matches 0, 1 and 2, and 0 won pays nothing.
        for (int match = 0; match < std::min(won, tournament->MatchesAmount()); ++match)
            GiveCard(rules, tournament->MatchReward(match));
    }
    rules.SleeveAllNewCards();
    // The deck is rebuilt after the gifts, so that they can compete for a place in it.
    save.playerDeck.PlayerAutoDeck();
    rules.Save().SetDirty();
    save.SetDirty();
}

}  // namespace

void LinkPackPoolsProgression() {
    TrophyRoadSave::links.steps[0] = TrophyRoadStep;
    TournamentSave::links.steps[0] = TournamentStep;
}
