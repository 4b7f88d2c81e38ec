/*
 * Raises the static events of many game screens and checks which vibrations the haptic player
 * sends for them. The player is created with the fixture and its impact fields are set by SetUp or
 * by the test. The fixture's vibrator notes each effect in order, so a test raises an event, runs
 * virtual time where a pattern is spread out, and compares the whole list. Clear separates one
 * step from the next.
 */
#include "ui/haptics/haptic_feedback_implementation.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "collection/views/unpacked_card.h"
#include "liveops/live_events/ui/event_cell_base.h"
#include "liveops/live_events/ui/tournament_cell.h"
#include "minigames/physical/find_fake/find_fake_spot.h"
#include "minigames/physical/jigsaw/card_physic.h"
#include "minigames/physical/jigsaw/card_target.h"
#include "minigames/puzzle/card_jam/card_jam_game_state.h"
#include "minigames/puzzle/card_jam/jam_card.h"
#include "minigames/puzzle/mahjong/mahjong_game_state.h"
#include "minigames/puzzle/memory/memory_game_state.h"
#include "minigames/puzzle/sort/sort_game_card.h"
#include "minigames/puzzle/sort/sort_game_state.h"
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
#include "support/haptics_fixture.h"

namespace {

class HapticPlayerTest : public HapticsWorldTest {
protected:
    void SetUp() override {
        HapticsWorldTest::SetUp();
        // Light plays as Tick, Medium as Click and Heavy as HeavyClick, so the three fields can be
        // told apart in the vibrator's list.
        player.packOpeningImpact = ImpactFeedback::Light;
        player.unpackedCardRevealNew = ImpactFeedback::Heavy;
        player.unpackedCardRevealDuplicate = ImpactFeedback::Medium;
    }

    // Bound while the fixture is constructed, after its base class but before SetUp, so the base
    // constructor must already allow objects to be created.
    HapticFeedbackImplementation& player = Object::Create("Haptics").Add<HapticFeedbackImplementation>();
};

TEST_F(HapticPlayerTest, EachEventPlaysItsAuthoredPulse) {
    // Set when the component already exists and with no frame run before the events, so an impact
    // has to be looked up when its event arrives.
    player.collectionObjectPlaced = ImpactFeedback::Heavy;
    player.sleeveEndImpact = ImpactFeedback::Medium;
    player.cardAddedImpact = ImpactFeedback::Heavy;
    const std::vector<std::pair<std::string, std::function<void()>>> events = {
        {"pack tear", [] { UnpackState::OnPackOpening.Raise(); }},
        {"wrapper cut", [] { SingleCardUnpackState::OnPackOpening.Raise(); }},
        {"plastic cut", [] { CutPlasticPhase::OnBoxOpening.Raise(); }},
        {"plastic pulled", [] { RemovePlasticPhase::OnBoxOpening.Raise(); }},
        {"shelf object placed", [] { CollectionShelfState::OnObjectPlaced.Raise(); }},
        {"card in its sleeve", [] { BinderCard::OnCardInsertedDirect.Raise(); }},
        {"versus opponent found", [] { PVP::UI::PvpUI::OnOpponentFound.Raise(); }},
        {"deck card equipped", [] { Tournaments::TournamentPreviewCard::OnEquipChanged.Raise(true); }},
        {"live event revealed", [] { GameEvents::UI::EventCellBase::OnRevealed.Raise(); }},
        {"tournament's top prize held up", [] { GameEvents::UI::TournamentCell::OnBestRewardShown.Raise(); }},
        {"jigsaw card picked up", [] { JigsawGame::CardPhysic::OnCardClicked.Raise(); }},
        {"jigsaw card added", [] { JigsawGame::CardTarget::OnCardAdded.Raise(); }},
    };
    // Matched to the events by position, so an event added, moved or removed above needs the same
    // change here.
    const std::vector<VibrationEffect> wanted = {
        VibrationEffect::Tick,       VibrationEffect::Tick,       VibrationEffect::Tick,
        VibrationEffect::Tick,       VibrationEffect::HeavyClick, VibrationEffect::Click,
        VibrationEffect::Click,      VibrationEffect::Tick,       VibrationEffect::Click,
        VibrationEffect::HeavyClick, VibrationEffect::HeavyClick, VibrationEffect::HeavyClick};
    for (size_t i = 0; i < events.size(); ++i) {
        // Emptied before each event, so the comparison also fails if one event plays two pulses or
        // none.
        vibrator->Clear();
        events[i].second();
        EXPECT_EQ(vibrator->played, std::vector<VibrationEffect>{wanted[i]}) << events[i].first;
    }
}

TEST_F(HapticPlayerTest, ARevealedDuplicateFeelsDifferentFromANewCard) {
    UnpackedCard& fresh = Object::Create("New").Add<UnpackedCard>();
    UnpackedCard& duplicate = Object::Create("Duplicate").Add<UnpackedCard>();
    // This flag picks the field: the new card takes Heavy and gives HeavyClick, the duplicate
    // takes Medium and gives Click.
    duplicate.isDuplicate = true;
    UnpackRevealGame::OnCardRevealed.Raise(fresh);
    UnpackRevealGame::OnCardRevealed.Raise(duplicate);
    EXPECT_EQ(vibrator->played, (std::vector<VibrationEffect>{VibrationEffect::HeavyClick, VibrationEffect::Click}));
}

TEST_F(HapticPlayerTest, MemoryTapsTickAndItsPairsAndMissesPlayTheirPatterns) {
    MemoryGameState::OnCardClicked.Raise();
    // Read with no frame run, so a tap must tick at once; the patterns below get 0.3 s, as their
    // pulses are spread over time.
    EXPECT_EQ(vibrator->played, std::vector<VibrationEffect>{VibrationEffect::Tick});
    vibrator->Clear();
    MemoryGameState::OnMatchSuccess.Raise();
    RunSeconds(0.3f);
    EXPECT_EQ(vibrator->played, (std::vector<VibrationEffect>{VibrationEffect::Click, VibrationEffect::Tick}));
    vibrator->Clear();
    MemoryGameState::OnMatchFailed.Raise();
    RunSeconds(0.3f);
    EXPECT_EQ(vibrator->played, (std::vector<VibrationEffect>{VibrationEffect::Tick, VibrationEffect::Tick}));
}

TEST_F(HapticPlayerTest, ASortTapTicksAndEachVanishingCardClicks) {
    SortGameState::OnStackSelected.Raise();
    SortGameCard::OnDestroyed.Raise();
    EXPECT_EQ(vibrator->played, (std::vector<VibrationEffect>{VibrationEffect::Tick, VibrationEffect::Click}));
}

TEST_F(HapticPlayerTest, MahjongPicksTickAndItsDropsAndTriplesPlayTheirPatterns) {
    MahjongGameState::OnCardSelected.Raise();
    EXPECT_EQ(vibrator->played, std::vector<VibrationEffect>{VibrationEffect::Tick});
    vibrator->Clear();
    MahjongGameState::OnCardsDeselected.Raise();
    RunSeconds(0.3f);
    EXPECT_EQ(vibrator->played, (std::vector<VibrationEffect>{VibrationEffect::Tick, VibrationEffect::Tick}));
    vibrator->Clear();
    MahjongGameState::OnMatch.Raise();
    RunSeconds(0.3f);
    // A triple starts with the stronger Click and trails off in two Ticks, which sets it apart
    // from a drop's two equal Ticks.
    EXPECT_EQ(vibrator->played,
              (std::vector<VibrationEffect>{VibrationEffect::Click, VibrationEffect::Tick, VibrationEffect::Tick}));
}

TEST_F(HapticPlayerTest, CardJamTapsAnswerAndATripleKnocksOncePerCardRestartingWithTheNext) {
    JamCard& card = Object::Create("Card").Add<JamCard>();
    JamCard::OnUnlockedCardSelected.Raise(card);
    JamCard::OnLockedCardSelected.Raise();
    EXPECT_EQ(vibrator->played, (std::vector<VibrationEffect>{VibrationEffect::Tick, VibrationEffect::Click}));
    vibrator->Clear();
    CardJamGameState::OnCoupleCompleted.Raise(3);
    // Knocks fall at 0, 0.1 and 0.2 s, so 0.15 s has heard two of the three and leaves the last
    // one pending.
    RunSeconds(0.15f);
    EXPECT_EQ(vibrator->played.size(), 2u) << "0.1 s apart";
    CardJamGameState::OnCoupleCompleted.Raise(3);
    RunSeconds(0.5f);
    // Two knocks of the cut triple and three of the new one make 5. A sixth would mean that the
    // first pattern had run on beside the second.
    EXPECT_EQ(vibrator->played, std::vector<VibrationEffect>(5, VibrationEffect::Click))
        << "a new triple cuts the running pattern short and plays its own three";
}

TEST_F(HapticPlayerTest, AFlawsFillPulsesAlongTheCurveFromWhereItStandsAndOnlyAFullGaugeKnocks) {
    using FindFake::FindFakeSpot;
    player.findFakeFillImpact = ImpactFeedback::Light;
    player.findFakeFilledImpact = ImpactFeedback::Heavy;
    player.delayCurve = Curve::Linear(0, 0.4f, 1, 0.1f);
    // Resumed half full with a second left: waits of 0.25, 0.175 and 0.1225 s down the curve, then 0.1 s at its end
    // until the waits add up to the second. Pulses spaced by the gauge itself would be only six.
    FindFakeSpot::OnSpotStartFill.Raise(1, 0.5f);
    RunSeconds(1.3f);
    // The first pulse comes at the start, then at 0.25, 0.425, 0.5475, 0.6475, 0.7475, 0.8475 and
    // 0.9475 s, which makes 8. The next would fall at 1.0475 s, past the second, so the longer run
    // of 1.3 s hears no more.
    EXPECT_EQ(vibrator->played, std::vector<VibrationEffect>(8, VibrationEffect::Tick));

    vibrator->Clear();
    FindFakeSpot::OnSpotStartFill.Raise(1, 0);
    // From an empty gauge the first wait is 0.4 s, so stopping after 0.1 s leaves only the
    // starting pulse.
    RunSeconds(0.1f);
    FindFakeSpot::OnSpotStopFilling.Raise();
    RunSeconds(1);
    EXPECT_EQ(vibrator->played, std::vector<VibrationEffect>{VibrationEffect::Tick}) << "left before it fills";

    vibrator->Clear();
    FindFakeSpot::OnSpotStartFill.Raise(1, 0);
    // Each start pulses at once, which gives the two Ticks. At 0.9 the next wait is 0.4 - 0.3 *
    // 0.9 = 0.13 s, so the 0.05 s below adds none.
    FindFakeSpot::OnSpotStartFill.Raise(1, 0.9f);
    RunSeconds(0.05f);
    FindFakeSpot::OnSpotFilled.Raise();
    // Run on after the knock to show that the replaced fill and the finished one have both stopped
    // pulsing.
    RunSeconds(1);
    EXPECT_EQ(vibrator->played,
              (std::vector<VibrationEffect>{VibrationEffect::Tick, VibrationEffect::Tick, VibrationEffect::HeavyClick}))
        << "a new fill replaces the running one, and the full gauge ends the pulses with its knock";
}

TEST_F(HapticPlayerTest, NothingPlaysWhileVibrationIsOffOrOnceThePlayerIsGone) {
    vibrationOn = false;
    UnpackState::OnPackOpening.Raise();
    Binder::OnCardClicked.Raise();
    EXPECT_TRUE(vibrator->played.empty());
    // Switched back on first, so that the silence below can come only from the player being gone.
    vibrationOn = true;
    Destroy(player.GetObject());
    // A frame is run between the destruction and the next event, which must then find no player
    // answering the static event.
    RunFrames(1);
    UnpackState::OnPackOpening.Raise();
    EXPECT_TRUE(vibrator->played.empty());
}

}  // namespace
