/*
 * Plays the presentation of a duplicate card, frame by frame in a small world, and checks its
 * timing, texts and events. The manager runs it as a coroutine: the revealed card is hidden, a
 * stage card takes its place, particles carry the gained power over, and the revealed card comes
 * back with the new value. How far the card has come is read from the collection, which the
 * presentation leaves unchanged, so the tests commit the duplicate themselves. The static events
 * are recorded as short names in one list, in the order they are raised.
 */
#include <gtest/gtest.h>

#include <fmt/format.h>

#include "collection/catalogue/card_data.h"
#include "collection/catalogue/card_rarity_data.h"
#include "collection/save/collection_rules.h"
#include "collection/upgrades/card_upgrade_manager.h"
#include "collection/upgrades/card_upgrade_ui.h"
#include "collection/upgrades/duplicate_banner.h"
#include "collection/upgrades/upgrade_particle.h"
#include "collection/upgrades/upgrade_ui.h"
#include "collection/views/card_materials.h"
#include "collection/views/card_view_builder.h"
#include "collection/views/completed_card.h"
#include "collection/views/unpacked_card.h"
#include "collection/views/unpacked_card_ui.h"
#include "core/saves/sections/collection_save.h"
#include "core/saves/sections/player_save.h"
#include "core/services/caches/sprite_loader.h"
#include "engine/input/input.h"
#include "engine/render/shader.h"
#include "engine/scene/object.h"
#include "engine/ui/canvas.h"
#include "engine/ui/graphic.h"
#include "engine/ui/label.h"
#include "engine/ui/rect_object.h"
#include "platform/window.h"
#include "support/paths.h"
#include "support/world_fixture.h"

namespace {

using namespace UpgradeSystem;

/// The upgrade presentation over a revealed card, with the stage, the overlay and a collection of the test's own.
class Upgrades : public WorldTest {
protected:
    // Declared before the shaders, so the window is created first and destroyed after them.
    Window window{{.size = {64, 64}, .offscreen = true}};
    ShaderLibrary shaders{BakedAssetsPath() / "shaders"};
    CollectionSave collection;
    PlayerSave player;
    CardRarityData rarity;
    CardData card, evolution;
    CardUpgradeManager* manager = nullptr;
    UnpackedCard* source = nullptr;
    std::vector<std::string> events;

    void SetUp() override {
        UseAssets(BakedAssetsPath());
        ShaderLibrary::SetCurrent(&shaders);
        CardMaterials::Reset();
        CollectionRules::Use(CollectionSections{.collection = &collection, .player = &player});
        rarity.index = 1;
        for (CardData* each : {&card, &evolution}) {
            each->rarity = &rarity;
            each->SetRealPower(30);
        }
        card.guid = "card";
        evolution.guid = "evolution";
        evolution.previousEvolutionCard = &card;
        Listen();
        Input::Reset();
        // Advances the input along with the world's frames, which Touch relies on when it queues a
        // press and then runs frames.
        world.OnInput.Add(this, [] { Input::BeginFrame(); });
        world.Build([&] {
            Object& stage = Object::Create("Stage");
            manager = &stage.Add<CardUpgradeManager>();
            // A bare particle without any art is enough here, since the tests look at spawns and
            // arrivals and not at pictures.
            manager->particlePrefab = [](Object& parent) -> UpgradeParticle& {
                return parent.AddChild("Particle").Add<UpgradeParticle>();
            };
            manager->upgradeCard = CardViews::BuildUnpackedCard(stage, "Stage Card");
            Object& overlay = Object::Create("Overlay");
            Object& canvas = overlay.AddChild("Canvas");
            canvas.Add<Canvas>();
            auto& ui = overlay.Add<UpgradeUI>();
            Object& bar = AddRect(canvas, "Bar", {0.5f, 0}, {0.5f, 0}, {0.5f, 0}, {0, 0}, {500, 60});
            ui.evoProgessCg = bar.Add<CanvasGroup>();
            ui.fillBar = bar.Add<Image>();
            ui.fillBarTxt = AddRect(bar, "Text", {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0}).Add<Label>();
            source = &CardViews::BuildUnpackedCard(Object::Create("Table"), "Revealed");
            source->cardData = &card;
            source->isDuplicate = true;
        });
        // One frame lets the new objects settle before a test starts a presentation.
        RunFrames(1);
    }

    void TearDown() override {
        // The events are static and their handlers hold this fixture's pointer, so they must be
        // removed before the fixture is destroyed.
        for (Event<>* event : AllEvents()) event->RemoveAll(this);
        // The sections point at members of the fixture, so the current rules have to be withdrawn
        // while those members still exist.
        CollectionRules::Use(std::nullopt);
        CardMaterials::Reset();
        ShaderLibrary::SetCurrent(nullptr);
    }

    static std::vector<Event<>*> AllEvents() {
        return {&CardUpgradeManager::OnCardUpgradeStart, &CardUpgradeManager::OnCardUpgradeEnd,
                &CardUpgradeManager::OnParticlesSpawn,   &CardUpgradeManager::OnUpgradeComplete,
                &CardUpgradeManager::OnEvolutionStart,   &CardUpgradeManager::OnEvolutionComplete,
                &CardUpgradeManager::OnEvolutionFlash,   &UpgradeParticle::OnParticleReachesTarget};
    }
    void Listen() {
        // The names pair with AllEvents by position, so both lists must keep the same order and
        // length: index 3 ties OnUpgradeComplete to "complete".
        const char* names[] = {"start", "end", "spawn", "complete", "evolve", "evolved", "flash", "arrive"};
        auto all = AllEvents();
        // The handler copies the pointer to a string literal, which stays valid after the local
        // array is gone.
        for (size_t i = 0; i < all.size(); ++i) all[i]->Add(this, [this, name = names[i]] { events.push_back(name); });
    }
    int Count(const std::string& name) const { return static_cast<int>(std::ranges::count(events, name)); }

    // The first copy counts as 0 upgrades and each further one adds 1, so Own(0) means one copy
    // and Own(1) means two.
    void Own(int upgrades) {
        CollectionRules rules = CollectionRules::Current();
        rules.AddCardToGlobalCollection(&card);
        for (int i = 0; i < upgrades; ++i) rules.AddCard(&card);
    }
    void Present() { manager->StartRoutine(manager->Upgrade(card, source->GetObject())); }
    CardUpgradeUI& Stage() const { return *manager->upgradeCard->Card()->UpgradeUI(); }
    std::string BarText() const { return UpgradeUI::Instance()->fillBarTxt->Text(); }
    void Touch() {
        // Press and release are queued apart with frames between them, so the press is seen as
        // held before it ends.
        Input::QueuePointer(Input::PointerEvent::Kind::Down, {10, 10});
        RunFrames(2);
        Input::QueuePointer(Input::PointerEvent::Kind::Up, {10, 10});
        RunFrames(1);
    }
};

TEST_F(Upgrades, OnlyAnOwnedCardShortOfItsLastTierCanUpgrade) {
    EXPECT_FALSE(CardUpgradeManager::CanUpgrade(card));  // no tiers
    card.upgradeTiers = {{.realPowerIncrement = 5}, {.realPowerIncrement = 5}};
    EXPECT_FALSE(CardUpgradeManager::CanUpgrade(card));  // not owned
    // One upgrade out of two tiers leaves room for one more; the copy added below makes it two,
    // and the card is full.
    Own(1);
    EXPECT_TRUE(CardUpgradeManager::CanUpgrade(card));
    CollectionRules::Current().AddCard(&card);
    EXPECT_FALSE(CardUpgradeManager::CanUpgrade(card));  // full
}

TEST_F(Upgrades, AGainOfFivePointsCountsUpOnePointAnArrivalAndNeedsNoTouchWithoutAnEvolution) {
    card.upgradeTiers = {{.realPowerIncrement = 5}, {.realPowerIncrement = 5}};
    Own(0);
    Present();
    EXPECT_EQ(manager->upgradeCard->GetObject().ActiveSelf(), true);
    EXPECT_FALSE(source->GetObject().ActiveSelf());
    // The stage banner slid in as a duplicate's does.
    RunSeconds(0.5f);
    // The search includes inactive children, so a banner that failed to show is caught by its
    // position and not by a null.
    auto* banner = manager->upgradeCard->GetObject().GetInChildren<DuplicateBanner>(true);
    ASSERT_NE(banner, nullptr);
    EXPECT_FLOAT_EQ(banner->GetTransform().Layout().anchoredPosition.x, 0);
    RunSeconds(1.6f);
    EXPECT_EQ(Count("spawn"), 1);
    // The first arrives 2 s after the particles set out, then one each 0.1 s.
    RunSeconds(1.85f);
    EXPECT_EQ(Count("arrive"), 0);
    std::vector<std::string> shown;
    // A text is recorded only when it changes, so the list shows the sequence of numbers whatever
    // the frame count. The limit of 60 frames ends the loop if arrivals fail to come.
    for (int frame = 0; frame < 60 && Count("arrive") < 5; ++frame) {
        RunFrames(1);
        if (shown.empty() || shown.back() != Stage().powerTxt->Text()) shown.push_back(Stage().powerTxt->Text());
    }
    // The loop above stops on the fifth arrival, which can be earlier than the moment its number
    // is shown, so some more frames are watched.
    for (int frame = 0; frame < 12; ++frame) {
        RunFrames(1);
        if (shown.back() != Stage().powerTxt->Text()) shown.push_back(Stage().powerTxt->Text());
    }
    EXPECT_EQ(Count("arrive"), 5);
    EXPECT_EQ(shown, (std::vector<std::string>{"30", "31", "32", "33", "34", "35"}));
    EXPECT_EQ(Count("complete"), 1);
    RunSeconds(2.5f);
    EXPECT_EQ(Count("end"), 1);
    EXPECT_TRUE(source->GetObject().ActiveSelf());
    EXPECT_FALSE(manager->upgradeCard->GetObject().ActiveSelf());
    EXPECT_EQ(source->Card()->UpgradeUI()->powerTxt->Text(), "35");
}

TEST_F(Upgrades, AStepThatAddsNoShownPowerEndsAtOnceWithItsEventsPaired) {
    card.upgradeTiers = {{.realPowerIncrement = 0}, {.realPowerIncrement = 5}};
    Own(0);
    Present();
    RunFrames(2);
    // The whole list is compared: a gain of 0 must raise no spawn or complete in between, yet
    // still close its start with an end.
    EXPECT_EQ(events, (std::vector<std::string>{"start", "end"}));
    EXPECT_TRUE(source->GetObject().ActiveSelf());
}

TEST_F(Upgrades, EachStepOfAnEvolvingCardFillsTheBarByOneTierAndWaitsForATouch) {
    card.upgradeTiers = {{.realPowerIncrement = 2}, {.realPowerIncrement = 2}, {.realPowerIncrement = 2}};
    card.upgradeTiers.back().evolutionCard = &evolution;
    for (int step = 0; step < 2; ++step) {
        SCOPED_TRACE(step);
        // Cleared for each step, so that the single end counted below belongs to this step.
        events.clear();
        if (step == 0) Own(0);
        Present();
        // After 4 s the bar still shows the old count, and 0.6 s later the new one: 0/3 turns into
        // 1/3 in the first step, 1/3 into 2/3 in the second.
        RunSeconds(4.f);
        EXPECT_EQ(BarText(), fmt::format("{}/3", step));
        RunSeconds(0.6f);
        EXPECT_EQ(BarText(), fmt::format("{}/3", step + 1));
        RunSeconds(3.f);
        EXPECT_EQ(Count("end"), 1);
        EXPECT_FALSE(source->GetObject().ActiveSelf());  // still waiting for the player
        Touch();
        RunSeconds(0.7f);
        EXPECT_TRUE(source->GetObject().ActiveSelf());
        CollectionRules::Current().AddCard(&card);  // the reveal commits the duplicate
    }
}

TEST_F(Upgrades, TheEvolvingStepTurnsTheSourceIntoTheEvolutionWithoutTouchingTheCollection) {
    card.upgradeTiers = {{.realPowerIncrement = 2}, {.realPowerIncrement = 2}};
    card.upgradeTiers.back().evolutionCard = &evolution;
    // The card stands at 1 of 2 tiers, so this duplicate reaches the last tier, the one with the
    // evolution.
    Own(1);
    Present();
    // At 7.7 s the evolution has begun and flashed but is not complete; 0.2 s later it is. A
    // change to any delay before that point moves this narrow window.
    RunSeconds(1.f + 6.7f);
    EXPECT_EQ(Count("evolve"), 1);
    EXPECT_EQ(Count("flash"), 1);
    EXPECT_EQ(Count("evolved"), 0);
    RunSeconds(0.2f);
    EXPECT_EQ(Count("evolved"), 1);
    EXPECT_EQ(source->Card()->cardDataTest, &evolution);
    // The evolution is shown as a first copy, so it starts at 0 and does not inherit the upgrades
    // of the earlier stage.
    EXPECT_EQ(source->Card()->upgradesAmountTest, 0);
    EXPECT_FALSE(source->Card()->UpgradeUI()->evolveIcon->ActiveSelf());
    EXPECT_EQ(manager->upgradeCard->cardData, &evolution);
    EXPECT_FALSE(manager->upgradeCard->isDuplicate);
    // No touch is sent here, so the evolving step has to bring the source back by itself.
    RunSeconds(3.5f);
    EXPECT_EQ(Count("start"), 1);
    EXPECT_EQ(Count("end"), 1);
    EXPECT_TRUE(source->GetObject().ActiveSelf());
    EXPECT_FALSE(CollectionRules::Current().HasCard(&evolution));
}

}  // namespace
