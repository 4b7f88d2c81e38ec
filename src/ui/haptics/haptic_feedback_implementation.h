#pragma once

#include "core/services/haptics/haptic_feedback_base.h"
#include "engine/animation/curve.h"
#include "engine/events/event.h"

/// The main scene's haptic player: answers the pack opening, the album, the collection shelf, the ascension screens and
/// the level mini-games with authored pulses, pulse patterns and notifications. It subscribes when it wakes and removes
/// the same subscriptions when it goes; every pulse goes through the haptics switch, so nothing plays while vibration
/// is off. The battle and the three-card game have players of their own. Its subscriptions end with it.
class HapticFeedbackImplementation : public HapticFeedbackBase {
public:
    ImpactFeedback packOpeningImpact = ImpactFeedback::Light;
    ImpactFeedback unpackedCardRevealNew = ImpactFeedback::Medium;
    ImpactFeedback unpackedCardRevealDuplicate = ImpactFeedback::Light;
    ImpactFeedback collectionObjectClicked = ImpactFeedback::Light;
    ImpactFeedback collectionObjectPlaced = ImpactFeedback::Medium;
    ImpactFeedback sleeveStepImpact = ImpactFeedback::Light;
    ImpactFeedback sleeveEndImpact = ImpactFeedback::Heavy;
    ImpactFeedback binderCardClicked = ImpactFeedback::Light;
    ImpactFeedback sortGameCardSelectedImpact = ImpactFeedback::Light;
    ImpactFeedback sortGameCardDestroyedImpact = ImpactFeedback::Medium;
    /// A jigsaw card picked up and a card added to its target feel the same.
    ImpactFeedback cardAddedImpact = ImpactFeedback::Light;
    ImpactFeedback jumboCardExplosionImpact = ImpactFeedback::Heavy;
    ImpactFeedback memoryCardClickImpact = ImpactFeedback::Light;
    /// A firm knock as the pair meets, a lighter one as it merges; a miss is two soft taps, as the cards shake.
    ImpactAnim memoryMatchSuccessImpact{{{ImpactFeedback::Medium, 0}, {ImpactFeedback::Light, 0.12f}}};
    ImpactAnim memoryMatchFailedImpact{{{ImpactFeedback::Light, 0}, {ImpactFeedback::Light, 0.1f}}};
    ImpactFeedback mahjongCardSelectedImpact = ImpactFeedback::Light;
    /// Dropped picks are two soft taps; a triple a firm knock and two light ones, a card each as they gather.
    ImpactAnim mahjongCardsDeselectedImpact{{{ImpactFeedback::Light, 0}, {ImpactFeedback::Light, 0.1f}}};
    ImpactAnim mahjongMatchImpact{
        {{ImpactFeedback::Medium, 0}, {ImpactFeedback::Light, 0.08f}, {ImpactFeedback::Light, 0.16f}}};
    NotificationFeedback cardJamLockedFeedback = NotificationFeedback::Warning;
    ImpactFeedback cardJamUnlockedImpact = ImpactFeedback::Light;
    ImpactFeedback cardJamMatchImpact = ImpactFeedback::Medium;
    float delayBetweenCoupleCompleted = 0.1f;
    ImpactFeedback cardMatchOnDragBegin = ImpactFeedback::Light;
    ImpactFeedback cardMatchOnTarget = ImpactFeedback::Medium;
    /// A pair is a firm knock and a light one as the twins meet; two that differ are two soft taps, as they shake.
    ImpactAnim cardMatchOnWin{{{ImpactFeedback::Medium, 0}, {ImpactFeedback::Light, 0.15f}}};
    ImpactAnim cardMatchOnFail{{{ImpactFeedback::Light, 0}, {ImpactFeedback::Light, 0.12f}}};
    ImpactFeedback findFakeLensTouchedImpact = ImpactFeedback::Light;
    ImpactFeedback findFakeHookedImpact = ImpactFeedback::Medium;
    ImpactFeedback findFakeFillImpact = ImpactFeedback::Light;
    ImpactFeedback findFakeFilledImpact = ImpactFeedback::Heavy;
    /// Real seconds between two pulses while a flaw's gauge fills, read from where the gauge stood as the fill began,
    /// on by the share of the fill's time gone: slow at first, quickening to the find.
    Curve delayCurve = Curve::Linear(0, 0.22f, 1, 0.06f);
    ImpactFeedback battleCardSelectImpact = ImpactFeedback::Light;
    ImpactFeedback battleCardAttackImpact = ImpactFeedback::Medium;
    /// A win is a firm knock and a light one as the card bursts; a refused answer two soft taps as it shakes.
    ImpactAnim battleAttackSuccessImpact{{{ImpactFeedback::Medium, 0}, {ImpactFeedback::Light, 0.1f}}};
    ImpactAnim battleAttackFailImpact{{{ImpactFeedback::Light, 0}, {ImpactFeedback::Light, 0.12f}}};
    ImpactFeedback versusOpponentFoundImpact = ImpactFeedback::Medium;
    ImpactFeedback deckCardEquippedImpact = ImpactFeedback::Light;
    ImpactFeedback eventRevealImpact = ImpactFeedback::Medium;
    ImpactFeedback eventBestRewardImpact = ImpactFeedback::Heavy;
    ImpactFeedback wheelPocketImpact = ImpactFeedback::Light;
    ImpactFeedback wheelRewardImpact = ImpactFeedback::Heavy;
    ImpactFeedback bundleBoughtImpact = ImpactFeedback::Medium;
    ImpactFeedback ascensionSelectionImpact = ImpactFeedback::Light;
    ImpactFeedback ascensionCardsSwitchedImpact = ImpactFeedback::Medium;
    ImpactFeedback ascensionPointLandedImpact = ImpactFeedback::Light;
    /// The chest shakes with a firm knock and a light one, and each reward it lets out lands heavily.
    ImpactAnim ascensionChestShakeImpact{{{ImpactFeedback::Medium, 0}, {ImpactFeedback::Light, 0.15f}}};
    ImpactFeedback ascensionRewardReleasedImpact = ImpactFeedback::Heavy;

protected:
    void Awake() override;

private:
    /// One pulse for each card of a triple, `delayBetweenCoupleCompleted` real seconds apart.
    void OnCardJamCoupleCompleted(int coupleSize);
    Routine CoupleCompleted(int coupleSize);

    /// Subscribes one pulse of the named strength, read when the event comes, so a tuned value takes effect.
    template <class... Args>
    void ImpactOn(Event<Args...>& event, const ImpactFeedback& impact) {
        event.Add(this, [this, &impact](Args...) { Impact(impact); });
    }
    template <class... Args>
    void PlayOn(Event<Args...>& event, const ImpactAnim& anim) {
        event.Add(this, [this, &anim](Args...) { Play(anim); });
    }

    RoutineHandle _coupleCo;
};
