/*
 * Pays the player for the cards left after a battle. The whole sum is credited first, then the
 * cards on the ground and in the pile are walked one by one for the show, each raising the popup
 * event that drives the HUD's counter. Sum and show price cards by the same running index, so
 * their amounts agree.
 */
#include "battle/phases/end_phase.h"

#include <algorithm>
#include <vector>

#include "battle/board/tournament_battle_actor.h"
#include "battle/board/tournament_battle_card.h"
#include "battle/board/tournament_battle_deck.h"
#include "battle/board/tournament_battle_ground.h"
#include "battle/hud/tournament_battle_ui.h"
#include "collection/currencies/currency.h"
#include "collection/currencies/currency_manager.h"
#include "liveops/shop/iap_product.h"

namespace TournamentBattle::Phases {

namespace {

// The first card pays 20, the next two 10 each and later ones 5, so four cards give 20 + 10 + 10 +
// 5 = 45 before the product's increment and the multiplier.
int BaseReward(int index) { return index == 0 ? 20 : index <= 2 ? 10 : 5; }

// The pace quickens from about 0.73 s after the first card to 0.4 s from the sixth on, where min
// holds it. That is no shorter than the HUD's 0.4 s count.
float PauseAfter(int index) { return 0.8f - 0.4f * std::min(1.f, static_cast<float>(index + 1) / 6.f); }

}  // namespace

int EndPhase::GetRewardByCardIndex(int index, int multiplier) {
    return multiplier * IAPSystem::Data::Product::CurrencyIncrementPercentProduct::Handle(BaseReward(index));
}

int EndPhase::GetRewardByAliveCards(int amount, int multiplier) {
    int total = 0;
    for (int i = 0; i < amount; ++i) total += GetRewardByCardIndex(i, multiplier);
    return total;
}

Routine EndPhase::Co_DestroyPlayerCards() {
    TournamentBattleState& battle = *TournamentBattleState::Instance();
    const int multiplier = battle.ChallengeMatch() ? 2 : 1;
    TournamentBattleActor& player = *battle.Player;
    // Refs are copied out because the walk waits between cards, and the ground or pile may change
    // meanwhile.
    std::vector<Ref<TournamentBattleCard>> ground, pile;
    for (TournamentBattleCard* card : player.Ground->NotNullCardsNow()) ground.emplace_back(*card);
    for (const Ref<TournamentBattleCard>& card : player.Deck->Cards()) pile.push_back(card);
    const int paying = static_cast<int>(ground.size() + pile.size());
    // Credited before the first wait, so the payout does not depend on the animation reaching its
    // end.
    CurrencyManager::ModifyCurrency<Money>(GetRewardByAliveCards(paying, multiplier), true);
    int index = 0;
    for (const auto* group : {&ground, &pile}) {
        if (group == &pile) player.Deck->SetCardsAmountTextVisible(false);
        for (const Ref<TournamentBattleCard>& card : *group) {
            const int amount = GetRewardByCardIndex(index, multiplier);
            if (card) {
                card->ClaimMoneyAnimation();
                const glm::vec3 at = card->GetTransform().Position();
                CurrencyManager::ModifyCurrencyParticles<Money>(amount, 1, at, 0.1f);
                TournamentBattleUI::OnPopupText.Raise(at, amount);
            }
            // The index moves on even when a card has vanished, so the later cards keep the
            // amounts they had in the sum.
            co_await Wait::Seconds(PauseAfter(index++));
        }
    }
}

}  // namespace TournamentBattle::Phases
