#pragma once

#include <memory>
#include <vector>

#include "liveops/lucky_spin/lucky_spin_settings.h"

class CardData;
class Reward;

namespace LuckySpin {

/// The wheel's rules: whether it is open to the player, how the next spin is paid, the weighted draw, the three card
/// lists behind the card rewards, and the hand-over of the drawn reward. The ticket of a ticket spin is spent in the
/// same step as the reward is granted, so both reach the save together; a reward with nothing to give (an empty card
/// list) is not granted and spends no ticket. Stateless but for the last draw; every list is rebuilt on each call.
class LuckySpinManager {
public:
    /// The first ticket came and the wheel's tutorial is done.
    static bool IsAvailable();
    static SpinMode GetSpinMode();
    static void RemoveOneTicket();
    /// Draws the next reward by weight; none for an empty wheel.
    static Reward* BuildNewReward();
    static Reward* CurrentReward() { return _currentReward; }
    /// Grants the drawn reward and opens its popup, spending the ticket of a ticket spin in the same step. False when
    /// nothing was granted.
    static bool HandleFlow(bool paidWithTicket);

    static std::vector<CardData*> GetShinyNewCards();
    static std::vector<CardData*> GetAlternativeNewCards();
    static std::vector<CardData*> GetUpgradeCards();
    /// Wires the card rewards' lists and icons to the ones above, and the packs' ticket card to the wheel's unlock
    /// position; the scene's builder calls it once.
    static void LinkCardRewards();

private:
    static inline Reward* _currentReward = nullptr;
};

}  // namespace LuckySpin
