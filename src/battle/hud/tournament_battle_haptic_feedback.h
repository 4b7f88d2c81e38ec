#pragma once

#include "core/services/haptics/haptic_feedback_base.h"

namespace TournamentBattle {

class TournamentBattleCard;

/// The battle's vibration: a pulse as a card lands, is selected, is held open or is hurt, and a short pattern as a
/// card dies. Every pulse goes through the vibration switch. Subscribes when it wakes, ends with itself.
class TournamentBattleHapticFeedback : public HapticFeedbackBase {
public:
    ImpactFeedback cardPlacedImpact = ImpactFeedback::Light;
    ImpactFeedback cardSelectImpact = ImpactFeedback::Light;
    ImpactFeedback cardHoldImpact = ImpactFeedback::Medium;
    ImpactFeedback cardTakeDamageImpact = ImpactFeedback::Medium;
    /// A heavy knock as the card bursts, and a light one as its confetti falls.
    ImpactAnim cardDeathImpact{{{ImpactFeedback::Heavy, 0}, {ImpactFeedback::Light, 0.12f}}};

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void OnDie(TournamentBattleCard&) { Play(cardDeathImpact); }
};

}  // namespace TournamentBattle
