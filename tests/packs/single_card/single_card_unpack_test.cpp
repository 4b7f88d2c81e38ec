/*
 * Plays the opening of a single card from the wrapper to the reveal and on to the album or the
 * shop, over the shop scene and without art. OpenOn puts the card and the phase into the save and
 * enters the state; drags sent as pointer events cut the wrapper, and the removal clip's event
 * triggers the reveal. The tests then compare the saved phase, the live state and the number of
 * copies. A restart is imitated by building the scene again over the same saves.
 */
#include "packs/single_card/single_card_unpack_state.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "collection/catalogue/card_data.h"
#include "collection/save/collection_rules.h"
#include "collection/views/single_card.h"
#include "core/saves/sections/player_save.h"
#include "core/states/game_state_manager.h"
#include "engine/animation/animator_component.h"
#include "engine/input/input.h"
#include "engine/render/scene_components.h"
#include "engine/scene/object.h"
#include "packs/post_pack/post_pack_fixture.h"
#include "support/camera_pose.h"
#include "support/ui_fixture.h"

namespace {

// Saved game-loop phases as numbers, for comparing with Phase(). They must agree with
// GameLoopPhase, whose names are used when a test sets the phase.
constexpr int Home = 0, BinderGame = 2, SingleCardUnpack = 5;

/// Raises the wrapper's reveal as its "Remove Plastic" clip does in the game.
class RevealOnEvent : public Component, public AnimationEventReceiver {
public:
    Ref<SingleCardUnpackState> state;
    void OnAnimationEvent(std::string_view name) override {
        // Other events are ignored, and so is a reveal that comes while no state is set.
        if (name == "Reveal" && state) state->PlayVFX();
    }
};

// A controller with two states. "Cut" is the default and does not run by the clock: the OpenTime
// parameter sets its position, so the drag can move it both ways. "Remove Plastic" lasts 0.6 s and
// raises "Reveal" halfway, at 0.3 s.
std::shared_ptr<AnimatorController> Wrapper() {
    auto controller = std::make_shared<AnimatorController>();
    AnimationClip cut{.name = "Cut"};
    AnimationClip remove{.name = "Remove Plastic", .length = 0.6f};
    remove.events = {{.time = 0.3f, .name = "Reveal"}};
    controller->clips = {cut, remove};
    controller->states = {{.name = "Cut", .clip = "Cut", .timeParameter = "OpenTime"},
                          {.name = "Remove Plastic", .clip = "Remove Plastic"}};
    controller->parameters = {{.name = "OpenTime"}};
    controller->defaultState = "Cut";
    return controller;
}

/// The single-card opening built without art over the shop's scene: set First holds the cards Fern and Moss.
class SingleCardTest : public PostPackTest {
protected:
    void SetUp() override {
        // The base goes first, so that the set First written here, with its two cards, is the one
        // that stands.
        PostPackTest::SetUp();
        Write("ScriptableData/Sets/First", R"({"type": "CardSet", "guid": "set-first",
            "cards": ["ScriptableData/Cards/Fern", "ScriptableData/Cards/Moss"],
            "packPools": ["ScriptableData/PackPools/A", "ScriptableData/PackPools/B"]})");
        for (const char* name : {"Fern", "Moss"})
            Write(std::string("ScriptableData/Cards/") + name,
                  std::string(R"({"type": "CardData", "guid": "card-)") + name + R"(", "cardName": ")" + name + "\"}");
    }

    void TearDown() override {
        while (!SingleCardUnpackState::CardsQueue().empty()) SingleCardUnpackState::Instance()->Replay();
        PostPackTest::TearDown();
    }

    /// Opens on `card` as the current single card, as a restart in the middle of its opening does.
    void OpenOn(CardData* card, bool fresh = true, bool owned = false) {
        const auto prepare = [&](SaveLoadManager& store) {
            CollectionRules rules = CollectionRules::Current();
            // An owned card is added once beforehand, which makes the copy from the opening a
            // duplicate.
            if (owned) rules.AddCard(card);
            rules.Unpack(card);
            store.playerSave.SetGameLoopPhase(GameLoopPhase::SingleCardUnpack);
        };
        // Without `fresh` the saves stay as they are: `prepare` is not run, so `card` and `owned`
        // have no effect.
        if (fresh)
            OpenFresh(prepare);
        else
            OpenFlow();
        BuildOpening();
        // The opening is entered only if the save still asks for it. After a restart the phase may
        // already have moved on.
        if (Phase() == SingleCardUnpack) GameStateManager::SetState<SingleCardUnpackState>(true);
    }

    void BuildOpening() {
        // The manager needs to know which type is the single-card state and how to read the saved
        // phase. Both links are set before the state is built and entered.
        GameStateManager::links.singleCardUnpackState = &typeid(SingleCardUnpackState);
        GameStateManager::links.savedGameLoopPhase = [] { return static_cast<int32_t>(Phase()); };
        world->Build([this] {
            Object& root = Object::Create("Single Card Opening");
            AddCameraPose("SingleCardUnpack", {600, 0, -30}, &root);
            Object& wrapper = root.AddChild("Wrapper");
            state = &root.Add<SingleCardUnpackState>();
            state->singleCardContainer = wrapper.AddChild("Card");
            state->animator = wrapper.Add<AnimatorComponent>(Wrapper());
            state->singleCardPrefab = [](Object& parent) -> SingleCard& {
                return parent.AddChild("Single Card").Add<SingleCard>();
            };
            wrapper.Add<RevealOnEvent>().state = state;
        });
    }

    void Pointer(Input::PointerEvent::Kind kind, float x) {
        // The position across is a fraction of 540, so 0.8 lands at 432. A frame runs after each
        // event, so that a drag arrives as separate moves and not as one jump.
        Input::QueuePointer(kind, {x * 540, 585});
        RunFrames(1);
    }
    /// A drag to the left over `fraction` of the screen's width, in ten steps, then a release.
    void DragLeft(float fraction) {
        // Starting at 0.8 leaves room to the left: a fraction of 0.6 ends at 0.2, in steps of
        // 0.06. A negative fraction drags to the right.
        Pointer(Input::PointerEvent::Kind::Down, 0.8f);
        for (int step = 1; step <= 10; ++step) Pointer(Input::PointerEvent::Kind::Move, 0.8f - fraction * step / 10);
        Pointer(Input::PointerEvent::Kind::Up, 0.8f - fraction);
    }

    // Counts the copies beyond the first: 0 for a card owned once and 1 after a duplicate. A
    // negative number means that the card is not owned.
    static int Upgrades(const char* name) { return CollectionRules::Current().GetCardUpgradesAmount(Card(name)); }
    static CardData* Card(const char* name) {
        return Resources::Load<CardData>(std::string("ScriptableData/Cards/") + name);
    }

    SingleCardUnpackState* state = nullptr;
};

TEST_F(SingleCardTest, OnlyADragFarEnoughToTheLeftCutsTheWrapper) {
    OpenOn(Card("Fern"));
    int steps = 0, opened = 0;
    SingleCardUnpackState::OnPackOpening.Add(this, [&] { ++steps; });
    SingleCardUnpackState::OnPackOpened.Add(this, [&] { ++opened; });
    RunSeconds(0.6f);
    // The first fifth plays by itself; a drag to the right adds nothing to it.
    EXPECT_NEAR(state->CutProgress(), 0.2f, 0.02f);
    DragLeft(-0.3f);
    EXPECT_FALSE(state->Opened());
    EXPECT_NEAR(state->CutProgress(), 0.2f, 0.02f);
    // Cleared so that only the steps of the next drag are counted.
    steps = 0;

    // A quarter of the cut's length is not enough, and the wrapper springs back to where it had played to.
    DragLeft(0.25f * state->deltaXToOpen);
    EXPECT_FALSE(state->Opened());
    EXPECT_GE(steps, 4);
    RunSeconds(0.6f);
    EXPECT_NEAR(state->CutProgress(), 0.2f, 0.02f);

    // The wrapper opens somewhere between 0.25 and 0.35 of deltaXToOpen: the shorter drag above
    // sprang back, this one cuts it.
    DragLeft(0.35f * state->deltaXToOpen);
    EXPECT_TRUE(state->Opened());
    EXPECT_EQ(opened, 1);
    SingleCardUnpackState::OnPackOpening.RemoveAll(this);
    SingleCardUnpackState::OnPackOpened.RemoveAll(this);
}

TEST_F(SingleCardTest, ARevealedCardGoesToTheAlbumWhenNewAndHomeWhenADuplicate) {
    for (const bool owned : {false, true}) {
        SCOPED_TRACE(owned ? "a duplicate" : "a new card");
        OpenOn(Card("Fern"), true, owned);
        std::vector<CardData*> revealed;
        SingleCardUnpackState::OnCardRevealed.Add(this, [&](CardData& card) { revealed.push_back(&card); });
        RunSeconds(0.6f);
        DragLeft(0.6f);
        // Six seconds cover the cut, the reveal and the hand-over, which take about five.
        RunSeconds(6);
        SingleCardUnpackState::OnCardRevealed.RemoveAll(this);
        EXPECT_EQ(revealed, std::vector<CardData*>{Card("Fern")});
        EXPECT_EQ(Upgrades("Fern"), owned ? 1 : 0);
        // The saved phase and the live state are checked separately, because a restart goes by the
        // phase alone.
        EXPECT_EQ(Phase(), owned ? Home : BinderGame);
        EXPECT_EQ(GameStateManager::State()->TypeName(), owned ? "ShopState" : "FlowAlbumState");
        EXPECT_EQ(state->CurrentSingleCard(), nullptr);
    }
}

TEST_F(SingleCardTest, APromoCardWonOutsideAPromoBoxJoinsTheShelfsCardsAndNeverWaitsForTheAlbum) {
    // These files replace set First and the global data, and are written before OpenOn loads the
    // catalogue. Star is listed under promoCards, not cards, and has the rarity that the global
    // data names as promo.
    Write("ScriptableData/Global Data", R"({"type": "GlobalData", "sets": ["ScriptableData/Sets/First",
        "ScriptableData/Sets/Second"], "promoCardRarity": "ScriptableData/Rarities/Promo"})");
    Write("ScriptableData/Rarities/Promo", R"({"type": "CardRarityData", "guid": "rarity-promo"})");
    Write("ScriptableData/Sets/First", R"({"type": "CardSet", "guid": "set-first",
        "cards": ["ScriptableData/Cards/Fern", "ScriptableData/Cards/Moss"],
        "promoCards": ["ScriptableData/Cards/Star"],
        "packPools": ["ScriptableData/PackPools/A", "ScriptableData/PackPools/B"]})");
    Write("ScriptableData/Cards/Star", R"({"type": "CardData", "guid": "card-star", "cardName": "Star",
        "rarity": "ScriptableData/Rarities/Promo"})");
    OpenOn(Card("Star"));
    RunSeconds(0.6f);
    DragLeft(0.6f);
    RunSeconds(6);
    const CollectionRules rules = CollectionRules::Current();
    EXPECT_TRUE(rules.HasCard(Card("Star")));
    // Star is owned but not counted as new, so nothing waits for the album and the opening goes
    // Home.
    EXPECT_FALSE(rules.HasNewCards());
    EXPECT_EQ(rules.GetCurrentPromoCards(), std::vector<CardData*>{Card("Star")});
    EXPECT_EQ(Phase(), Home);
    EXPECT_EQ(GameStateManager::State()->TypeName(), "ShopState");
}

TEST_F(SingleCardTest, QueuedCardsOpenOneAfterAnother) {
    OpenOn(Card("Fern"));
    // Moss goes both into the saved list of single cards and into the running queue. The list must
    // be empty again once Moss is the card being opened.
    CollectionRules::Current().AddSingleCard(Card("Moss"));
    SingleCardUnpackState::EnqueueCardData(*Card("Moss"));
    RunSeconds(0.6f);
    DragLeft(0.6f);
    RunSeconds(6);
    EXPECT_EQ(state->CurrentCardData(), Card("Moss"));
    EXPECT_EQ(Phase(), SingleCardUnpack);
    EXPECT_TRUE(CollectionRules::Current().GetAllSingleCards().empty());
    // The second card gets its own wrapper, which again plays its first part by itself before it
    // can be dragged.
    RunSeconds(0.6f);
    DragLeft(0.6f);
    RunSeconds(6);
    EXPECT_EQ(Upgrades("Fern"), 0);
    EXPECT_EQ(Upgrades("Moss"), 0);
    EXPECT_EQ(Phase(), BinderGame);
}

TEST_F(SingleCardTest, AKillAtAnyFrameOfTheOpeningAddsTheCardExactlyOnce) {
    // The cut, the reveal and the hand-over take about five seconds; the game is killed every tenth of a second.
    for (int killAt = 0; killAt < 330; killAt += 6) {
        SCOPED_TRACE(testing::Message() << "killed at frame " << killAt);
        OpenOn(Card("Fern"));
        RunSeconds(0.6f);
        DragLeft(0.6f);
        RunFrames(killAt);

        // The restart resumes where the saves stood, and the opening, if it runs again, is played to its end.
        OpenOn(Card("Fern"), false);
        // The rule is that the card and the new phase are saved together. If the card were in
        // while the phase was still SingleCardUnpack, the restart would open it and add it a
        // second time.
        const bool added = Upgrades("Fern") >= 0;
        EXPECT_FALSE(added && Phase() == SingleCardUnpack) << "a restart would add the card again";
        if (Phase() == SingleCardUnpack) {
            RunSeconds(0.6f);
            DragLeft(0.6f);
            RunSeconds(6);
        }
        // Exactly 0 excludes both failures: a lost card would be negative, and one added twice
        // would be 1.
        EXPECT_EQ(Upgrades("Fern"), 0);
        EXPECT_NE(Phase(), SingleCardUnpack);
    }
}

TEST_F(SingleCardTest, WithNoCardToOpenTheShopIsEnteredOnce) {
    // The phase asks for an opening but no card was unpacked. OpenOn cannot be used here because
    // it would set one.
    OpenFresh([](SaveLoadManager& store) { store.playerSave.SetGameLoopPhase(GameLoopPhase::SingleCardUnpack); });
    BuildOpening();
    int shopEntries = 0;
    // Added once the scene is open, so only the entry caused by the empty opening is counted.
    shop->OnEnter.Add(this, [&] { ++shopEntries; });
    GameStateManager::SetState<SingleCardUnpackState>(true);
    RunSeconds(2);
    EXPECT_EQ(Phase(), Home);
    EXPECT_EQ(GameStateManager::State(), shop);
    EXPECT_EQ(shopEntries, 1);
}

}  // namespace
