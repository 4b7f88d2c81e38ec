#include <gmock/gmock.h>

#include <set>

#include "app/collection_links.h"
#include "app/game.h"
#include "battle/abilities/tournament_battle_ability.h"
#include "battle/deck_generator/deck_generator.h"
#include "collection/catalogue/card_data.h"
#include "collection/catalogue/scriptable_db.h"
#include "collection/save/collection_rules.h"
#include "core/design/game_design.h"
#include "core/l10n/l10n.h"
#include "core/saves/save_load_manager.h"
#include "core/saves/scriptable_save_manager.h"
#include "core/services/random/random.h"
#include "modes/ascension/ascension_manager.h"
#include "modes/ascension/ascension_settings.h"
#include "modes/ascension/perks.h"
#include "modes/ascension/prematch_phases.h"
#include "modes/ascension/ui/selection_modules.h"
#include "support/paths.h"
#include "support/world_fixture.h"

namespace {

using namespace Ascension;
using Data::AscensionCardData;
using Phases::Save::CardsSwitchPhaseSave;
using Phases::Save::PerkSelectionPhaseSave;

/// Whole runs on the shipped catalogue and the shipped ascension design, drawn by the manager and the phases as the
/// game draws them, for a player who owns no evolved card and for one who owns them all.
class AscensionRunSweepTest : public WorldTest {
protected:
    void SetUp() override {
        RegisterGameTypes();
        Resources::Clear();
        GameDesign::Reset();
        UseAssets(BakedAssetsPath());
        LinkCollectionRules();
        SaveLoadManager::Configure(data.Path(), "test-password15");
        world.Build([] {
            Object::Create("Registry").Add<ScriptableSaveManager>();
            Object::Create("Card Database").Add<ScriptableDB>();
            Object::Create("SaveLoadManager").Add<SaveLoadManager>();
            Object::Create("Ascension").Add<AscensionManager>();
        });
    }
    void TearDown() override {
        GameDesign::Reset();
        Resources::Clear();
    }

    static AscensionSave& Save() { return SaveLoadManager::Instance().ascensionSave; }
    static const Data::AscensionSettings& Settings() {
        return *GameDesign::AscensionSettings<Data::AscensionSettings>();
    }
    static void OwnEveryEvolution() {
        CollectionRules rules = CollectionRules::Current();
        for (CardData* card : Resources::LoadAll<CardData>("ScriptableData/Cards/"))
            if (card->IsEvolution()) rules.AddCardToGlobalCollection(card);
    }

    /// Deck cards sharing one ability, beyond the settings' limit.
    static void ExpectAbilitiesWithinLimit(const std::vector<AscensionCardData>& deck, int seed) {
        std::map<const TournamentBattle::TournamentBattleAbility*, int> count;
        for (const AscensionCardData& card : deck) ++count[card.SavedCardData()->ability];
        for (const auto& [ability, cards] : count)
            EXPECT_LE(cards, Settings().MaxAbilityRepetitions()) << "seed " << seed;
    }

    static void ExpectSwitch(const CardsSwitchPhaseSave& offer, int seed) {
        EXPECT_EQ(offer.cardsToSwitch.size(), 2u) << "seed " << seed;
        std::vector<const CardData*> kept;
        for (const AscensionCardData& card : Save().PlayerDeck())
            if (std::ranges::find(offer.cardsToSwitch, card) == offer.cardsToSwitch.end())
                kept.push_back(card.SavedCardData());
        for (const auto* group : {&offer.firstPair, &offer.secondPair}) {
            ASSERT_EQ(group->size(), 2u) << "seed " << seed;
            std::set<const TournamentBattle::TournamentBattleAbility*> abilities;
            for (const CardData* card : kept) abilities.insert(card->ability);
            for (const AscensionCardData& card : *group) {
                const CardData* authored = card.SavedCardData();
                EXPECT_FALSE(std::ranges::any_of(Save().PlayerDeck(),
                                                 [&](const auto& held) { return held.SavedCardData() == authored; }))
                    << "a card already in the deck, seed " << seed;
                EXPECT_TRUE(abilities.insert(authored->ability).second) << "an ability repeated, seed " << seed;
            }
        }
    }

    static void ExpectPerks(const PerkSelectionPhaseSave& offer, int seed) {
        const std::vector<Perks::Perk*> perks = offer.GeneratedPerks();
        ASSERT_EQ(perks.size(), 2u) << "seed " << seed;
        EXPECT_NE(perks[0]->AffectedAbility(), perks[1]->AffectedAbility()) << "seed " << seed;
        EXPECT_NE(dynamic_cast<Perks::PowerPerk*>(perks[0]) != nullptr,
                  dynamic_cast<Perks::PowerPerk*>(perks[1]) != nullptr)
            << "seed " << seed;
        for (const Perks::Perk* perk : perks) {
            EXPECT_TRUE(
                std::ranges::any_of(Save().PlayerDeck(), [&](const auto& card) { return perk->IsForThisCard(card); }))
                << "a perk for no card of the deck, seed " << seed;
            for (const Perks::Perk* taken : Save().Perks())
                EXPECT_NE(taken->AffectedAbility(), perk->AffectedAbility()) << "seed " << seed;
        }
    }

    TempFolder data;
};

// Every match of every run offers a full choice, and taking the second option each time keeps the deck within the
// rules. Offering the match again, as after a restart once the choice was taken, offers what is left or nothing,
// never a switch with nothing to give up.
TEST_F(AscensionRunSweepTest, ManySeededRunsNeverLackAnOffer) {
    constexpr int Runs = 120;
    int offersAgain = 0;
    for (int seed = 0; seed < Runs; ++seed) {
        Random::Seed(static_cast<uint64_t>(seed));
        if (seed == Runs / 2) OwnEveryEvolution();
        Save().BuyNewGame(AscensionManager::Instance()->GenerateNewDeck());
        ASSERT_EQ(Save().PlayerDeck().size(), 6u);
        ExpectAbilitiesWithinLimit(Save().PlayerDeck(), seed);
        for (const Data::MatchSettings& match : Settings().MatchSettingsList()) {
            match.PrematchPhase()->GenerateSave(Save());
            ASSERT_NE(Save().PhaseSave(), nullptr) << "seed " << seed << ", match " << Save().MatchIdx();
            if (const auto* cards = dynamic_cast<const CardsSwitchPhaseSave*>(Save().PhaseSave())) {
                ExpectSwitch(*cards, seed);
                const CardsSwitchPhaseSave offer = *cards;
                AscensionManager::Instance()->SwitchCards(offer.cardsToSwitch, offer.secondPair);
            } else {
                const auto& perks = dynamic_cast<const PerkSelectionPhaseSave&>(*Save().PhaseSave());
                ExpectPerks(perks, seed);
                Save().AddPerk(*perks.GeneratedPerks().back());
            }
            ASSERT_EQ(Save().PlayerDeck().size(), 6u);
            ExpectAbilitiesWithinLimit(Save().PlayerDeck(), seed);
            match.PrematchPhase()->GenerateSave(Save());
            if (const auto* again = dynamic_cast<const CardsSwitchPhaseSave*>(Save().PhaseSave()))
                EXPECT_FALSE(again->cardsToSwitch.empty()) << "seed " << seed;
            offersAgain += Save().PhaseSave() != nullptr;
            Save().SetPhaseSave(nullptr);
            Save().PreSaveMatchProgression();
        }
        EXPECT_TRUE(Save().GameCompleted());
    }
    // Only the perk offers come again: a switch has no card of its old rarities left to give up.
    EXPECT_GT(offersAgain, 0);
    EXPECT_LE(offersAgain, Runs * 2);
}

// The opponents of every match come from the battle's generator near the authored power.
TEST_F(AscensionRunSweepTest, EveryMatchGetsAnOpponentNearItsPower) {
    Random::Seed(7);
    Save().BuyNewGame(AscensionManager::Instance()->GenerateNewDeck());
    for (int match = 0; match < Settings().NumberOfMatches(); ++match) {
        AscensionManager::Instance()->BuildNextMatch();
        ASSERT_EQ(Save().OpponentDeck().size(), 6u);
        int power = 0;
        for (const AscensionCardData& card : Save().OpponentDeck()) {
            EXPECT_FALSE(card.isPlayer);
            power += card.RealPower();
        }
        const RangeInt& range = Settings().MatchSettingsList()[static_cast<size_t>(match)].OpponentDeckPowerRange();
        EXPECT_NEAR(power, (range.min + range.max) / 2, (range.max - range.min) / 2 + 30) << "match " << match;
        Save().SetPhaseSave(nullptr);
        Save().PreSaveMatchProgression();
    }
}

// The perk panel puts the ability's icon into a description through a variable of its own, so a power perk shows
// both its percentage and the icon of the ability it is for.
TEST_F(AscensionRunSweepTest, APowerPerkOfferShowsItsPercentageAndItsAbilitysIcon) {
    const auto* perk = Resources::Load<Perks::PowerPerk>("ScriptableData/Ascension/Perks/Lullaby Power");
    ASSERT_NE(perk, nullptr);
    LocalizedString description = perk->DescriptionLStr();
    description.SetVariable(UI::PerkSelectionModule::IconVariable, L10n::String("<sprite=3>"));
    const std::string text = description.GetText();
    EXPECT_NE(text.find(std::to_string(perk->powerIncreasePercent) + "%"), std::string::npos) << text;
    EXPECT_NE(text.find("<sprite=3>"), std::string::npos) << text;
}

}  // namespace
