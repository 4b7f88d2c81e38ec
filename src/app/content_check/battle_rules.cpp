/*
 * Checks the battle settings and proves that the scripted tutorial battle can be played with its
 * authored decks. `Battle` checks slot count and deck sizes, then hands the tutorial to
 * `CheckTutorial`, which looks at cards and steps before `PlayScript` simulates the fixed turns.
 * The simulation works on pure powers alone, so its result holds only for cards without extra
 * behaviours or modifiers, which `CheckTutorial` reports.
 */
#include <fmt/format.h>

#include <array>
#include <deque>
#include <string>

#include "app/content_check/content_rules.h"
#include "battle/abilities/ability_behaviours.h"
#include "battle/abilities/tournament_battle_ability.h"
#include "battle/state/tournament_battle_settings.h"
#include "battle/tutorial/tournament_battle_tutorial_data.h"
#include "collection/catalogue/card_data.h"
#include "engine/data/archive.h"

namespace {

using namespace TournamentBattle;

constexpr int Slots = 3, Steps = 12;

/// One side of the scripted battle played on paper: three slots of pure powers and the pile behind them.
struct PaperSide {
    // Since 0 marks an empty slot, a card whose power is 0 can't be told from no card.
    std::array<int, Slots> slots{0, 0, 0};  // 0 is an empty slot
    std::deque<int> pile;

    // Empty slots are filled in index order from the front of the pile. With an empty pile they
    // stay 0.
    void Refill() {
        for (int& slot : slots)
            if (slot == 0 && !pile.empty()) slot = pile.front(), pile.pop_front();
    }
};

PaperSide Side(const std::vector<CardData*>& deck) {
    PaperSide side;
    // A null card still takes its place in the pile as 0, so the cards after it keep their
    // positions.
    for (const CardData* card : deck) side.pile.push_back(card ? card->GetPurePower(0) : 0);
    side.Refill();
    return side;
}

bool Ranged(const CardData* card) {
    return card && card->ability && dynamic_cast<const RangedAttackBehaviour*>(card->ability->AttackBehaviour());
}

/// The scripted turns as the tutorial plays them, with the fixed slots each step points at. Returns what goes wrong
/// first, or nothing.
std::string PlayScript(const TournamentBattleTutorialData& tutorial) {
    PaperSide player = Side(tutorial.playerDeck), opponent = Side(tutorial.opponentDeck);
    // `a` and `t` refer to slots of the two sides, so the blow changes the board directly. Powers
    // 5 and 3 leave 2 and an empty slot; 4 and 4 leave two empty slots. Both sides refill
    // afterwards, so the next turn may meet new cards in the same slots.
    auto melee = [&](int& a, int& t, const char* which) -> std::string {
        if (a == 0 || t == 0) return fmt::format("{}: a scripted slot is empty", which);
        // Both powers are copied first because the lines below overwrite the slots while still
        // comparing the old values.
        const int pA = a, pT = t;
        if (pT <= pA) t = 0;
        if (pA <= pT) a = 0;
        if (pT < pA) a = pA - pT;
        if (pA < pT) t = pT - pA;
        player.Refill();
        opponent.Refill();
        return "";
    };
    if (auto fault = melee(player.slots[1], opponent.slots[1], "the first strike"); !fault.empty()) return fault;
    if (auto fault = melee(opponent.slots[2], player.slots[0], "the opponent's first strike"); !fault.empty())
        return fault;
    // The earlier strikes use the player's slots 1 and 0, so slot 2 still holds the card dealt
    // there at the start.
    if (player.slots[2] == 0 || opponent.slots[1] == 0) return "the throw: a scripted slot is empty";
    if (player.slots[2] < opponent.slots[1])
        return fmt::format("the throw of {} leaves its target of {} standing", player.slots[2], opponent.slots[1]);
    // The thrower keeps its full power, unlike a card in a melee.
    opponent.slots[1] = 0;
    return melee(opponent.slots[2], player.slots[0], "the opponent's second strike");
}

void CheckTutorial(ContentContext& context, const TournamentBattleTutorialData& tutorial, int deckCards) {
    for (const auto* deck : {&tutorial.playerDeck, &tutorial.opponentDeck}) {
        if (static_cast<int>(deck->size()) != deckCards)
            context.Fault(&tutorial, deck == &tutorial.playerDeck ? "playerDeck" : "opponentDeck",
                          fmt::format("{} cards", deck->size()), fmt::format("{} cards", deckCards));
        // An extra behaviour or a damage modifier could change a blow in ways the paper battle
        // doesn't count.
        for (const CardData* card : *deck)
            if (card && card->ability && (card->ability->extraBehaviour || card->ability->DamageModifier()))
                context.Fault(card, "ability", card->ability->displayName,
                              "pure power: no extra behaviour or modifier");
    }
    // The third card is dealt to slot 2, the one `PlayScript` throws from.
    if (tutorial.playerDeck.size() > 2 && !Ranged(tutorial.playerDeck[2]))
        context.Fault(&tutorial, "playerDeck", "a third card that strikes", "a third card that throws");
    if (static_cast<int>(tutorial.phases.size()) != Steps)
        context.Fault(&tutorial, "phases", fmt::format("{} steps", tutorial.phases.size()), "the twelve steps");
    for (size_t i = 0; i < tutorial.phases.size(); ++i) {
        const TournamentBattleTutorialPhase* step = tutorial.phases[i].get();
        const std::string kind = step ? Types::Readable(typeid(*step)) : "null";
        const std::string wanted = "Phase" + std::to_string(i + 1);
        // Order matters: `phases[0]` must be `Phase1`, with or without a namespace before it. A
        // null step reads as "null" and is reported too.
        if (!kind.ends_with("::" + wanted) && kind != wanted)
            context.Fault(&tutorial, fmt::format("phases[{}]", i), kind, wanted);
    }
    if (const std::string fault = PlayScript(tutorial); !fault.empty())
        context.Fault(&tutorial, "playerDeck, opponentDeck", fault, "decks the scripted turns can be played with");
}

}  // namespace

void ContentRules::Battle(ContentContext& context) {
    for (const TournamentBattleSettings* settings : context.All<TournamentBattleSettings>()) {
        if (settings->groundCards != Slots)
            context.Fault(settings, "groundCards", std::to_string(settings->groundCards), "3");
        // The testing decks may be larger than `deckCards`, while the tutorial decks must match it
        // exactly.
        for (const auto* deck : {&settings->testingPlayerDeck, &settings->testingOpponentDeck})
            if (static_cast<int>(deck->size()) < settings->deckCards)
                context.Fault(settings,
                              deck == &settings->testingPlayerDeck ? "testingPlayerDeck" : "testingOpponentDeck",
                              fmt::format("{} cards", deck->size()), fmt::format("at least {}", settings->deckCards));
        if (!settings->TournamentBattleTutorialData)
            context.Fault(settings, "TournamentBattleTutorialData", "null", "the scripted first battle");
        else
            CheckTutorial(context, *settings->TournamentBattleTutorialData, settings->deckCards);
    }
}
