/*
 * Checks the settings of an ascension run, its perks and the icons those perks show. CheckDeck
 * counts the rarities of the base deck, and CheckMatches plays the run through on a copy of that
 * count, applying each card switch before it compares the opponent's power with the deck's. The
 * order of the first two checks matters, because the second starts from what the first filled in.
 * Points, perks and icons are checked on their own, and faults are gathered in the context without
 * stopping the later checks.
 */
#include <fmt/format.h>

#include <algorithm>
#include <map>
#include <set>

#include "app/content_check/catalogue_queries.h"
#include "app/content_check/content_rules.h"
#include "battle/abilities/tournament_battle_ability.h"
#include "collection/catalogue/card_data.h"
#include "collection/catalogue/card_rarity_data.h"
#include "modes/ascension/ascension_abilities.h"
#include "modes/ascension/ascension_settings.h"
#include "modes/ascension/perks.h"
#include "modes/ascension/prematch_phases.h"
#include "modes/ascension/ui/selection_modules.h"

namespace {

using Ascension::Data::AscensionSettings;
using Ascension::Phases::CardsSwitchPhase;
using Ascension::Phases::PerkSelectionPhase;
using CatalogueQueries::Name;
using TournamentBattle::TournamentBattleAbility;

// Cards a run deck holds, and cards a switch gives up and takes in.
constexpr int DeckSize = 6, SwitchedCards = 2, MaxPerkPhases = 2;
// A kept deck of four cards and the new card drawn before this one rule out five abilities, so a new rarity needs a
// sixth to leave a candidate.
constexpr size_t AbilitiesPerNewRarity = 6;
// A run's points stay few: each one flies into the chest on its own.
constexpr int MostTotalPoints = 30;
// The opponent of a match stands between three quarters of the run deck's least power and its most.
constexpr float WeakestOpponentShare = 0.75f;

// Stands in for an object in faults that belong to no loaded asset, such as missing settings.
const char* Path = "ScriptableData/Design/AscensionSettings";

/// The rarity counts of a run deck, and the least and most power it can have.
struct DeckShape {
    std::map<const CardRarityData*, int> counts;
    // Valid for the counts as they were at the last call of Measure, so a change to the counts
    // calls for another.
    int least = 0, most = 0;
};

// Starts from zero each time, so it can be called again after a switch. Four cards of 10 to 20 and
// two of 30 to 40 give a least of 100 and a most of 160.
void Measure(DeckShape& deck, const AscensionSettings& settings) {
    deck.least = deck.most = 0;
    for (const auto& [rarity, count] : deck.counts) {
        // The cast is there for the key's type alone; the rarity is just looked up. One without a
        // range is skipped, as the deck and switch checks have already reported it.
        const RangeInt* range = settings.rarityPowers.TryGet(const_cast<CardRarityData*>(rarity));
        if (!range) continue;
        deck.least += count * range->min;
        deck.most += count * range->max;
    }
}

/// The cards a run draws from: the catalogue's, not the scripted battle's.
std::vector<const CardData*> CatalogueCards(const ContentContext& context) {
    std::vector<const CardData*> cards;
    for (const CardData* card : context.All<CardData>())
        if (card->AssetPath().starts_with("ScriptableData/Cards/")) cards.push_back(card);
    return cards;
}

/// The abilities of the catalogue's cards, each once, in load order.
std::vector<const TournamentBattleAbility*> CatalogueAbilities(const ContentContext& context) {
    // A list with a search in place of a set, because a set of pointers would lose the load order.
    std::vector<const TournamentBattleAbility*> abilities;
    for (const CardData* card : CatalogueCards(context))
        if (card->ability && std::ranges::find(abilities, card->ability) == abilities.end())
            abilities.push_back(card->ability);
    return abilities;
}

/// The different abilities of the cards of a rarity that a run may draw, whether the player owns no evolved card or
/// every one.
size_t FewestAbilities(const ContentContext& context, const CardRarityData* rarity) {
    // The first set is what a player without evolved cards draws from. The second has evolved
    // cards in place of the ones they come from, plus those that do not evolve. If A evolves into
    // A2 and B does not evolve, the sets come from A and B, and from A2 and B; should A2 share B's
    // ability, the answer is 1.
    std::set<const TournamentBattleAbility*> none, all;
    for (const CardData* card : CatalogueCards(context)) {
        if (card->rarity != rarity) continue;
        if (!card->IsEvolution()) none.insert(card->ability);
        if (card->IsEvolution() || !card->EvolutionCard()) all.insert(card->ability);
    }
    return std::min(none.size(), all.size());
}

// Fills the deck's counts while it checks them, and CheckMatches relies on that.
void CheckDeck(ContentContext& context, const AscensionSettings& settings, DeckShape& deck) {
    int cards = 0;
    for (const auto& [rarity, count] : settings.BaseDeck()) {
        cards += count;
        // Adds to the count, so a rarity listed twice is summed.
        deck.counts[rarity] += count;
        if (!settings.rarityPowers.TryGet(rarity))
            context.Fault(&settings, "rarityPowers", Name(rarity), "a power range for every rarity of the base deck");
    }
    if (cards != DeckSize)
        context.Fault(&settings, "baseDeck", fmt::format("{} cards", cards), fmt::format("{} cards", DeckSize));
}

// Checks one switch and leaves the deck as it stands after it, so the next match is measured
// against the new cards.
void CheckSwitch(ContentContext& context, const AscensionSettings& settings, const CardsSwitchPhase& phase,
                 size_t match, DeckShape& deck) {
    const std::string field = fmt::format("matchSettings[{}].prematchPhase.cardsToSwitch", match);
    if (phase.cardsToSwitch.size() != SwitchedCards)
        context.Fault(&settings, field, fmt::format("{} records", phase.cardsToSwitch.size()),
                      fmt::format("{} records, one per new card", SwitchedCards));
    // Two records may give up the same rarity, and the set counts it once. With two rare cards in
    // the deck and both records naming rare, the count is 2 as required; counted per record it
    // would be 4.
    std::set<const CardRarityData*> old;
    for (const auto& record : phase.cardsToSwitch) old.insert(record.oldCardRarity);
    int givenUp = 0;
    // A rarity the deck lacks is entered with 0 by this lookup, and the erase below removes it
    // again.
    for (const CardRarityData* rarity : old) givenUp += deck.counts[rarity];
    if (givenUp != SwitchedCards)
        context.Fault(&settings, field, fmt::format("{} deck cards of the old rarities", givenUp),
                      fmt::format("exactly {}", SwitchedCards));
    // All cards of the old rarities leave before the new ones are added. A rarity that is both
    // given up and taken in therefore keeps just its new cards.
    for (const CardRarityData* rarity : old) deck.counts.erase(rarity);
    for (const auto& record : phase.cardsToSwitch) {
        const CardRarityData* rarity = record.newCardRarity;
        ++deck.counts[rarity];
        if (!settings.rarityPowers.TryGet(const_cast<CardRarityData*>(rarity)))
            context.Fault(&settings, field, Name(rarity), "a power range for every new rarity");
        if (const size_t abilities = FewestAbilities(context, rarity); abilities < AbilitiesPerNewRarity)
            context.Fault(&settings, field, fmt::format("{} offers {} abilities", Name(rarity), abilities),
                          fmt::format("at least {}", AbilitiesPerNewRarity));
    }
}

// Takes the deck by value, because switches change it from match to match. The matches must be
// walked in order, as a switch lasts for the rest of the run.
void CheckMatches(ContentContext& context, const AscensionSettings& settings, DeckShape deck) {
    int perkPhases = 0;
    for (size_t i = 0; i < settings.matchSettings.size(); ++i) {
        const auto& match = settings.matchSettings[i];
        const std::string field = fmt::format("matchSettings[{}]", i);
        // A null phase fails both casts and ends in the fault below.
        if (const auto* phase = dynamic_cast<const CardsSwitchPhase*>(match.PrematchPhase()))
            CheckSwitch(context, settings, *phase, i, deck);
        else if (dynamic_cast<const PerkSelectionPhase*>(match.PrematchPhase()))
            ++perkPhases;
        else
            context.Fault(&settings, field + ".prematchPhase", "none", "a card switch or a perk for every match");
        if (match.victoryPoints <= 0)
            context.Fault(&settings, field + ".victoryPoints", std::to_string(match.victoryPoints), "above 0");
        // Measured after this match's switch, since that is the deck the opponent will face.
        Measure(deck, settings);
        const RangeInt& range = match.OpponentDeckPowerRange();
        // The cast drops the fraction, so a least power of 101 gives a floor of 75. For a deck of
        // 100 to 160, an opponent range of 75 to 160 passes and one of 70 to 120 is a fault.
        const int floor = static_cast<int>(WeakestOpponentShare * static_cast<float>(deck.least));
        if (range.min >= range.max || range.min < floor || range.max > deck.most)
            context.Fault(&settings, field + ".opponentDeckPwrRange", fmt::format("{}..{}", range.min, range.max),
                          fmt::format("within {}..{}, the run deck's power then", floor, deck.most));
    }
    if (perkPhases > MaxPerkPhases)
        context.Fault(&settings, "matchSettings", fmt::format("{} perk offers", perkPhases),
                      fmt::format("at most {}", MaxPerkPhases));
}

void CheckPoints(ContentContext& context, const AscensionSettings& settings) {
    const int total = settings.TotalPoints();
    if (total <= 0 || total > MostTotalPoints)
        context.Fault(&settings, "matchSettings", fmt::format("{} points in all", total),
                      fmt::format("1 to {}", MostTotalPoints));
    // Below zero, so that a first stage at 0 counts as rising.
    int previous = -1;
    for (size_t i = 0; i < settings.chestsSettings.size(); ++i) {
        const int at = settings.chestsSettings[i].availableAtPoints;
        // With 12 points in all, stages at 0, 4 and 9 pass, while a repeated 4 or a stage at 12 is
        // a fault. The limit is at least 1, so when the total is 0 a first stage at 0 is not
        // blamed as well.
        if ((i == 0 && at != 0) || at <= previous || at >= std::max(total, 1))
            context.Fault(&settings, fmt::format("chestsSettings[{}].availableAtPoints", i), std::to_string(at),
                          "stages rising from 0 to below the run's points");
        // Moves on even after a fault, so a stage is compared with its direct neighbour: in 0, 9,
        // 5, 7 the 5 is reported and the 7 is not.
        previous = at;
    }
}

void CheckPerks(ContentContext& context) {
    // For each ability, the number of power perks comes first and that of ability perks second.
    std::map<const TournamentBattleAbility*, std::pair<int, int>> kinds;
    std::set<std::string> behaviours;
    for (const auto* perk : context.All<Ascension::Perks::Perk>()) {
        if (!perk->AffectedAbility()) {
            context.Fault(perk, "affectedAbility", "none", "an ability of the catalogue");
            continue;
        }
        if (const auto* power = dynamic_cast<const Ascension::Perks::PowerPerk*>(perk)) {
            ++kinds[perk->AffectedAbility()].first;
            if (power->powerIncreasePercent <= 0)
                context.Fault(perk, "powerIncreasePercent", std::to_string(power->powerIncreasePercent), "above 0");
        } else if (const auto* ability = dynamic_cast<const Ascension::Perks::AbilityPerk*>(perk)) {
            // Counted before the new ability is looked at, so a perk with a wrong one is reported
            // once here and not again as missing.
            ++kinds[perk->AffectedAbility()].second;
            const TournamentBattleAbility* gained = ability->newAbility;
            // Null when the perk has no new ability or that ability has no extra behaviour. Both
            // casts then fail, and the perk is reported.
            const auto* extra = gained ? gained->extraBehaviour.get() : nullptr;
            if (dynamic_cast<const Ascension::Abilities::HauntingBuffBehaviour*>(extra))
                behaviours.insert("haunting");
            else if (dynamic_cast<const Ascension::Abilities::RandomAbilityBehaviour*>(extra))
                behaviours.insert("random");
            else
                context.Fault(perk, "newAbility", gained ? Name(gained) : "none", "an ability of a run behaviour");
        }
    }
    for (const TournamentBattleAbility* catalogued : CatalogueAbilities(context)) {
        // The lookup enters an ability without perks as 0 and 0, so it is reported like one that
        // lacks a single kind.
        const auto [power, ability] = kinds[catalogued];
        if (power < 1 || ability < 1)
            context.Fault(catalogued, "perks", fmt::format("{} power and {} ability perks", power, ability),
                          "a power perk and an ability perk");
    }
    // The set can hold two names at most, so a size of 2 means that both behaviours were found.
    if (behaviours.size() != 2)
        context.Fault(Path, "perks", fmt::format("{} run behaviours", behaviours.size()),
                      "ability perks giving both the haunting and the random behaviour");
}

void CheckIconSheet(ContentContext& context) {
    // The perk panel draws a description's ability icon from its sheet, which holds the catalogue's abilities in
    // their folder's order: every ability a perk is for must be there, with an icon.
    const std::string sheetFolder = std::string(Ascension::UI::PerkSelectionModule::AbilitiesSheetFolder) + "/";
    for (const auto* perk : context.All<Ascension::Perks::Perk>()) {
        const TournamentBattleAbility* ability = perk->AffectedAbility();
        // CheckPerks has already reported a perk without an ability.
        if (!ability) continue;
        // The icon is looked at once the folder is right, so a perk gets one of these faults at
        // most. A missing icon is reported again for each perk of that ability.
        if (!ability->AssetPath().starts_with(sheetFolder))
            context.Fault(perk, "affectedAbility", ability->AssetPath(),
                          "an ability of the icon sheet, " + sheetFolder);
        else if (ability->icon.path.empty())
            context.Fault(ability, "icon", "none", "an icon for the perk descriptions");
    }
}

}  // namespace

namespace ContentRules {

void Ascension(ContentContext& context) {
    const std::vector<AscensionSettings*> all = context.All<AscensionSettings>();
    if (all.empty()) {
        context.Fault(Path, "type", "none", "the ascension settings");
        // Without settings the perks and icons are not checked either, so this is the one fault
        // given.
        return;
    }
    // The first settings loaded are the ones checked; further ones are not looked at.
    const AscensionSettings& settings = *all.front();
    DeckShape deck;
    CheckDeck(context, settings, deck);
    CheckMatches(context, settings, deck);
    CheckPoints(context, settings);
    CheckPerks(context);
    CheckIconSheet(context);
}

}  // namespace ContentRules
