/*
 * Draws the offers that can precede a match and stores them in the run's save. Both phases work
 * alike: they read the saved deck, narrow a list of cards or perks by rules, pick at random from
 * what is left and hand the result to the save. The card switch also relies on the run's shared
 * pool and power rules. When nothing can be offered, a null phase save replaces whatever the save
 * held.
 */
#include "modes/ascension/prematch_phases.h"

#include <algorithm>

#include "battle/abilities/tournament_battle_ability.h"
#include "collection/catalogue/card_data.h"
#include "collection/catalogue/card_rarity_data.h"
#include "core/design/game_design.h"
#include "core/saves/sections/ascension_save.h"
#include "core/services/random/game_util.h"
#include "engine/data/resources.h"
#include "modes/ascension/ascension_settings.h"
#include "modes/ascension/perks.h"
#include "modes/ascension/run_cards.h"
#include "platform/log.h"

namespace Ascension::Phases {

namespace {

using Data::AscensionCardData;

constexpr const char* PerksFolder = "ScriptableData/Ascension/Perks";

// Throws when no settings are authored, so callers can use the reference without a check.
const Data::AscensionSettings& Settings() {
    const auto* settings = GameDesign::AscensionSettings<Data::AscensionSettings>();
    if (!settings) throw std::logic_error("No ascension settings are authored");
    return *settings;
}

bool Holds(const std::vector<const CardData*>& cards, const CardData* card) {
    return std::ranges::find(cards, card) != cards.end();
}

bool IsPowerPerk(const Perks::Perk& perk) { return dynamic_cast<const Perks::PowerPerk*>(&perk) != nullptr; }

}  // namespace

void CardsSwitchPhase::CardsSwitch::Fields(Archive& archive) {
    archive("oldCardRarity", oldCardRarity);
    archive("newCardRarity", newCardRarity);
}

void CardsSwitchPhase::GenerateSave(AscensionSave& save) const {
    const Data::AscensionSettings& settings = Settings();
    std::vector<const CardData*> deckCards;
    // Entries can be null when a saved card has no authored card, hence the null checks further
    // down.
    for (const AscensionCardData& card : save.PlayerDeck()) deckCards.push_back(card.SavedCardData());
    std::vector<CardData*> pool = RunCards::Pool();
    // Cards about to be given up are still in `deckCards` here, so neither group can hand one of
    // them back.
    std::erase_if(pool, [&](const CardData* card) { return Holds(deckCards, card); });

    // Goes by rarity alone: every deck card of a record's old rarity counts as given up, however
    // many records name that rarity.
    const auto isGivenUp = [&](const CardData* card) {
        return card && std::ranges::any_of(cardsToSwitch, [&](const CardsSwitch& record) {
                   return record.oldCardRarity == card->rarity;
               });
    };
    std::vector<AscensionCardData> toSwitch;
    for (const AscensionCardData& card : save.PlayerDeck())
        if (isGivenUp(card.SavedCardData())) toSwitch.push_back(card);

    // A group of new cards, drawn one record at a time; empty when some record finds no card to offer.
    const auto drawGroup = [&]() -> std::vector<AscensionCardData> {
        // Starts from the cards that stay in the deck and grows with each pick, so later records
        // are checked against earlier picks of the same group too.
        std::vector<const CardData*> kept;
        for (const CardData* card : deckCards)
            if (card && !isGivenUp(card)) kept.push_back(card);
        std::vector<AscensionCardData> group;
        for (const CardsSwitch& record : cardsToSwitch) {
            std::vector<CardData*> candidates;
            for (CardData* card : pool)
                if (card->rarity == record.newCardRarity) candidates.push_back(card);
            // The count is tested again for each record. With a limit of 2 and one card kept, the
            // first record draws unfiltered; its pick makes two, so the second record loses every
            // candidate that shares an ability with either.
            if (std::ssize(kept) >= settings.MaxAbilityRepetitions())
                std::erase_if(candidates, [&](const CardData* candidate) {
                    return std::ranges::any_of(
                        kept, [&](const CardData* card) { return RunCards::SameAbility(*card, *candidate); });
                });
            // One record without a candidate voids the whole group, since a group needs a card for
            // each record.
            if (candidates.empty()) return {};
            CardData* picked = GameUtil::GetRandomElement(candidates);
            kept.push_back(picked);
            // The power is drawn now and stored with the card, so it belongs to the offer itself.
            group.emplace_back(*picked, RunCards::DrawPower(settings, record.newCardRarity), true);
        }
        return group;
    };

    // Both calls start from the same pool and kept cards; the first group's picks do not narrow
    // the second's.
    std::vector<AscensionCardData> first = drawGroup(), second = drawGroup();
    if (toSwitch.empty() || first.empty() || second.empty()) {
        Log::Info("[ASCENSION] No card switch to offer ({} cards to give up)", toSwitch.size());
        save.SetPhaseSave(nullptr);
        return;
    }
    auto offer = std::make_unique<Save::CardsSwitchPhaseSave>();
    offer->cardsToSwitch = std::move(toSwitch);
    offer->firstPair = std::move(first);
    offer->secondPair = std::move(second);
    save.SetPhaseSave(std::move(offer));
}

// Narrows all authored perks to those whose ability is in the deck and not yet covered by a perk
// of the run, then picks up to two.
void PerkSelectionPhase::GenerateSave(AscensionSave& save) const {
    std::vector<Perks::Perk*> perks = Resources::LoadAll<Perks::Perk>(PerksFolder);
    std::vector<const TournamentBattle::TournamentBattleAbility*> taken;
    for (const Perks::Perk* perk : save.Perks())
        if (perk) taken.push_back(perk->AffectedAbility());
    const auto isTaken = [&](const TournamentBattle::TournamentBattleAbility* ability) {
        return std::ranges::find(taken, ability) != taken.end();
    };
    // An ability shared by several deck cards is listed more than once, which changes nothing
    // because the list is only searched for membership.
    std::vector<const TournamentBattle::TournamentBattleAbility*> open;
    for (const AscensionCardData& card : save.PlayerDeck())
        if (const CardData* authored = card.SavedCardData(); authored && !isTaken(authored->ability))
            open.push_back(authored->ability);
    std::erase_if(perks, [&](const Perks::Perk* perk) {
        return isTaken(perk->AffectedAbility()) || std::ranges::find(open, perk->AffectedAbility()) == open.end();
    });

    auto offer = std::make_unique<Save::PerkSelectionPhaseSave>();
    // Each pick removes its own kind and its own ability from the list. From power perks for A and
    // B and ability perks for A and C, picking power A leaves only ability C for the second pick.
    for (int pick = 0; pick < 2 && !perks.empty(); ++pick) {
        const Perks::Perk* chosen = GameUtil::GetRandomElement(perks);
        offer->generatedPerks.push_back(chosen->GetSave<Perks::Perk>());
        std::erase_if(perks, [&](const Perks::Perk* perk) {
            return IsPowerPerk(*perk) == IsPowerPerk(*chosen) || perk->AffectedAbility() == chosen->AffectedAbility();
        });
    }
    if (offer->generatedPerks.empty()) {
        Log::Info("[ASCENSION] No perk to offer");
        save.SetPhaseSave(nullptr);
        return;
    }
    save.SetPhaseSave(std::move(offer));
}

void PerkSelectionPhase::Fields(Archive& archive) { archive("abilitiesAccepted", abilitiesAccepted); }

}  // namespace Ascension::Phases
