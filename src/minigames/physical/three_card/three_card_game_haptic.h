#pragma once

#include "core/services/haptics/haptic_feedback_base.h"

class CardData;

/// The three-card game's vibration: a tick as a card lands, a click at the pick, a ripple through the shuffle, and a
/// pattern at the reveal, bright for the prize and dull for a decoy. Every pulse goes through the vibration switch.
/// Subscribes when it wakes, ends with itself.
class ThreeCardGameHaptic : public HapticFeedbackBase {
public:
    ImpactFeedback cardPlacedImpact = ImpactFeedback::Light;
    ImpactFeedback cardSelectedImpact = ImpactFeedback::Medium;
    /// One pulse a beat of the shuffle's punch.
    ImpactAnim cardShuffleAnim{{{ImpactFeedback::Light, 0}, {ImpactFeedback::Light, 0.15f}}};
    ImpactAnim cardRevealedSuccess{
        {{ImpactFeedback::Heavy, 0}, {ImpactFeedback::Medium, 0.12f}, {ImpactFeedback::Light, 0.12f}}};
    ImpactAnim cardRevealedFail{{{ImpactFeedback::Medium, 0}, {ImpactFeedback::Light, 0.2f}}};

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void OnCardRevealed(bool isNew, CardData&) { Play(isNew ? cardRevealedSuccess : cardRevealedFail); }
};
