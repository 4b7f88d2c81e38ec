/*
 * Subscribes in `Awake` to static events of the pack, minigame, mode and shop code and answers
 * them with haptics held in members, so the senders need no reference to this component. Most
 * events go through `ImpactOn` or `PlayOn` with one fixed setting. Handlers are written out where
 * the event's arguments shape the response or where the answer takes another call. Two responses
 * last over time and need care when they are interrupted: the find-fake fill, which later events
 * stop, and the card-jam pattern, which runs as a routine.
 */
#include "ui/haptics/haptic_feedback_implementation.h"

#include "collection/views/unpacked_card.h"
#include "liveops/live_events/ui/event_cell_base.h"
#include "liveops/live_events/ui/tournament_cell.h"
#include "liveops/lucky_spin/lucky_spin_ui.h"
#include "liveops/shop/iap_bundle.h"
#include "minigames/physical/find_fake/find_fake_spot.h"
#include "minigames/physical/find_fake/magnify_glass.h"
#include "minigames/physical/jigsaw/card_physic.h"
#include "minigames/physical/jigsaw/card_target.h"
#include "minigames/physical/jigsaw/jumbo_card_animation.h"
#include "minigames/physical/match_cards/match_cards_game_state.h"
#include "minigames/physical/match_cards/match_cards_logic.h"
#include "minigames/physical/match_cards/match_cards_physic.h"
#include "minigames/physical/type_battle/battle_game_card.h"
#include "minigames/puzzle/card_jam/card_jam_game_state.h"
#include "minigames/puzzle/card_jam/jam_card.h"
#include "minigames/puzzle/mahjong/mahjong_game_state.h"
#include "minigames/puzzle/memory/memory_game_state.h"
#include "minigames/puzzle/sort/sort_game_card.h"
#include "minigames/puzzle/sort/sort_game_state.h"
#include "modes/ascension/ui/ascension_card_views.h"
#include "modes/ascension/ui/final_reward.h"
#include "modes/ascension/ui/selection_button.h"
#include "modes/ascension/ui/selection_modules.h"
#include "modes/tournaments/pvp/pvp_ui.h"
#include "modes/tournaments/tournament_preview_card.h"
#include "packs/binder/binder.h"
#include "packs/binder/binder_card.h"
#include "packs/binder/binder_sleeve_simulation.h"
#include "packs/promo_box/plastic_phases.h"
#include "packs/shelf/collection_shelf_state.h"
#include "packs/single_card/single_card_unpack_state.h"
#include "packs/unpack/unpack_reveal_game.h"
#include "packs/unpack/unpack_state.h"

void HapticFeedbackImplementation::Awake() {
    // Every step of a tear or a cut, whatever is being opened.
    ImpactOn(UnpackState::OnPackOpening, packOpeningImpact);
    // The four opening events share `packOpeningImpact`, so tuning it for one of them changes the
    // others as well.
    ImpactOn(SingleCardUnpackState::OnPackOpening, packOpeningImpact);
    ImpactOn(CutPlasticPhase::OnBoxOpening, packOpeningImpact);
    ImpactOn(RemovePlasticPhase::OnBoxOpening, packOpeningImpact);
    // Needs a handler of its own because the card decides the response: a duplicate and a new card
    // have separate settings.
    UnpackRevealGame::OnCardRevealed.Add(this, [this](UnpackedCard& card) {
        Impact(card.isDuplicate ? unpackedCardRevealDuplicate : unpackedCardRevealNew);
    });
    ImpactOn(CollectionShelfState::OnObjectClicked, collectionObjectClicked);
    ImpactOn(CollectionShelfState::OnObjectPlaced, collectionObjectPlaced);
    ImpactOn(BinderSleeveSimulationCard::OnCollision, sleeveStepImpact);
    ImpactOn(BinderCard::OnCardInsertedDirect, sleeveEndImpact);
    ImpactOn(Binder::OnCardClicked, binderCardClicked);
    ImpactOn(MemoryGameState::OnCardClicked, memoryCardClickImpact);
    // Match results go through `PlayOn`, here and below in the mahjong, match-cards and battle
    // games, while single touches and hits go through `ImpactOn`.
    PlayOn(MemoryGameState::OnMatchSuccess, memoryMatchSuccessImpact);
    PlayOn(MemoryGameState::OnMatchFailed, memoryMatchFailedImpact);
    ImpactOn(SortGameState::OnStackSelected, sortGameCardSelectedImpact);
    ImpactOn(SortGameCard::OnDestroyed, sortGameCardDestroyedImpact);
    ImpactOn(MahjongGameState::OnCardSelected, mahjongCardSelectedImpact);
    PlayOn(MahjongGameState::OnCardsDeselected, mahjongCardsDeselectedImpact);
    PlayOn(MahjongGameState::OnMatch, mahjongMatchImpact);
    // Uses `Notification`, a different kind of feedback from the impact that an unlocked card
    // gives on the next line, so the helpers do not fit.
    JamCard::OnLockedCardSelected.Add(this, [this] { HapticFeedback::Notification(cardJamLockedFeedback); });
    ImpactOn(JamCard::OnUnlockedCardSelected, cardJamUnlockedImpact);
    // Bound to a method because the size of the couple sets how many impacts follow.
    CardJamGameState::OnCoupleCompleted.Add(this, &HapticFeedbackImplementation::OnCardJamCoupleCompleted);
    // Clicking a jigsaw card and adding one to its target both use `cardAddedImpact`; to make them
    // feel different, one needs a setting of its own.
    ImpactOn(JigsawGame::CardPhysic::OnCardClicked, cardAddedImpact);
    ImpactOn(JigsawGame::CardTarget::OnCardAdded, cardAddedImpact);
    ImpactOn(JigsawGame::JumboCardAnimation::OnExplosion, jumboCardExplosionImpact);
    ImpactOn(MatchCardsGame::MatchCardsPhysic::OnBeginDrag, cardMatchOnDragBegin);
    // `CardOnTarget` is an event like the others, though its name lacks their leading `On`.
    ImpactOn(MatchCardsGame::MatchCardsLogic::CardOnTarget, cardMatchOnTarget);
    PlayOn(MatchCardsGameState::OnMatchOk, cardMatchOnWin);
    PlayOn(MatchCardsGameState::OnMatchFail, cardMatchOnFail);
    ImpactOn(FindFake::MagnifyGlass::OnLensTouch, findFakeLensTouchedImpact);
    ImpactOn(FindFake::MagnifyGlass::OnTargetHooked, findFakeHookedImpact);
    // The spot says how long its fill has left and where it stands, so a resumed fill goes on along the curve.
    FindFake::FindFakeSpot::OnSpotStartFill.Add(
        this, [this](float seconds, float fill) { PlayAnimating(findFakeFillImpact, seconds, delayCurve, fill); });
    // The haptic was started for the whole time the fill had left, so a fill that stops early has
    // to end it here.
    FindFake::FindFakeSpot::OnSpotStopFilling.Add(this, [this] { StopPlayAnimating(); });
    FindFake::FindFakeSpot::OnSpotFilled.Add(this, [this] {
        // Ends the fill's haptic before the single impact, so that the two do not run into each
        // other.
        StopPlayAnimating();
        Impact(findFakeFilledImpact);
    });
    ImpactOn(BattleGame::BattleGameCard::OnSelected, battleCardSelectImpact);
    ImpactOn(BattleGame::BattleGameCard::OnAttackHit, battleCardAttackImpact);
    PlayOn(BattleGame::BattleGameCard::OnAttackSuccess, battleAttackSuccessImpact);
    PlayOn(BattleGame::BattleGameCard::OnAttackFail, battleAttackFailImpact);
    ImpactOn(PVP::UI::PvpUI::OnOpponentFound, versusOpponentFoundImpact);
    ImpactOn(Tournaments::TournamentPreviewCard::OnEquipChanged, deckCardEquippedImpact);
    ImpactOn(GameEvents::UI::EventCellBase::OnRevealed, eventRevealImpact);
    ImpactOn(GameEvents::UI::TournamentCell::OnBestRewardShown, eventBestRewardImpact);
    ImpactOn(LuckySpin::LuckySpinUI::OnPocketPassed, wheelPocketImpact);
    ImpactOn(LuckySpin::LuckySpinUI::OnRewardShown, wheelRewardImpact);
    ImpactOn(IAPSystem::IAPBundle::OnBundleBought, bundleBoughtImpact);
    ImpactOn(Ascension::Tools::SelectionButton::OnSelectionMade, ascensionSelectionImpact);
    ImpactOn(Ascension::UI::CardsSelectionModule::OnCardsSwitchEnd, ascensionCardsSwitchedImpact);
    ImpactOn(Ascension::UI::ScoreParticle::OnParticleReachesTarget, ascensionPointLandedImpact);
    PlayOn(Ascendion::UI::ChestUIController::OnChestShake, ascensionChestShakeImpact);
    ImpactOn(Ascendion::UI::ChestUIController::OnChestReleaseReward, ascensionRewardReleasedImpact);
}

// Keeps at most one couple pattern running. If a couple of 3 is completed while an earlier pattern
// is at its second impact, the earlier one ends there and three new impacts follow.
void HapticFeedbackImplementation::OnCardJamCoupleCompleted(int coupleSize) {
    // A new triple restarts the pattern.
    if (_coupleCo.IsRunning()) StopRoutine(_coupleCo);
    // This overwrites the handle, so the old routine has to be stopped first; otherwise both would
    // send impacts and the old one could no longer be stopped through `_coupleCo`.
    _coupleCo = StartRoutine(CoupleCompleted(coupleSize));
}

// Sends one impact for each unit of `coupleSize`: a size of 3 gives impacts at 0, d and 2d, where
// d is `delayBetweenCoupleCompleted`. A size of zero or less gives none.
Routine HapticFeedbackImplementation::CoupleCompleted(int coupleSize) {
    for (int i = 0; i < coupleSize; ++i) {
        Impact(cardJamMatchImpact);
        // Also waits after the last impact, so the routine still counts as running for one more
        // delay, and a couple completed in that time takes the restart path.
        co_await Wait::RealSeconds(delayBetweenCoupleCompleted);
    }
}
