/*
 * Chooses the opponent's move by drawing one strategy among those that can act and running it. The
 * strategies are built once with the battle they read, and asked anew at each decision.
 */
#include "battle/ai/opponent_ai.h"

#include <stdexcept>

#include "battle/state/tournament_battle_state.h"
#include "core/services/random/weighted_random.h"
#include "engine/data/archive.h"
#include "platform/log.h"

namespace TournamentBattle::AI {

namespace {

TournamentBattleState& CurrentBattle() {
    TournamentBattleState* battle = TournamentBattleState::Instance();
    if (!battle) throw std::logic_error("The opponent needs a battle");
    return *battle;
}

}  // namespace

OpponentAI::OpponentAI() : OpponentAI(CurrentBattle()) {}

OpponentAI::OpponentAI(TournamentBattleState& ctx) : _ctx(&ctx) {
    _strategies.push_back(std::make_unique<Routines::DefaultStrategy>(ctx));
    _strategies.push_back(std::make_unique<Routines::GoForTheKillStrategy>(ctx));
}

OpponentAI::~OpponentAI() = default;

Routines::Move OpponentAI::DecideStrategy() {
    WeightedRandom<Routines::OpponentStrategy*> draw;
    for (const auto& strategy : _strategies) {
        // Must run before Execute in the same decision: going for the kill finds its pair of cards
        // here and only returns it later.
        if (!strategy->CanTrigger()) continue;
        const Routines::OpponentStrategy& possible = *strategy;
        // With both strategies possible the weights are 75 and 25, so the default is drawn three
        // times in four; alone, it is the only choice.
        draw.AddItem(strategy.get(), possible.Probability());
        Log::Info("Possible Strategy: {} - {}", Types::Readable(typeid(possible)), possible.Probability());
    }
    Routines::OpponentStrategy* chosen = draw.GetRandomItem();
    if (!chosen) return {};
    Routines::OpponentStrategy& strategy = *chosen;
    Log::Info("Selected Strategy {}", Types::Readable(typeid(strategy)));
    return strategy.Execute();
}

}  // namespace TournamentBattle::AI
