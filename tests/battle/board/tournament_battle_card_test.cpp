#include <gtest/gtest.h>

#include "battle/abilities/ability_battle_fixture.h"
#include "battle/board/tournament_battle_card.h"
#include "battle/deck_card_data.h"
#include "engine/data/resources.h"
#include "engine/scene/object.h"
#include "engine/ui/graphic.h"
#include "modes/ascension/perks.h"
#include "modes/ascension/ui/ascension_card_views.h"

namespace {

using namespace TournamentBattle;

class BattleCardPerkTest : public AbilityBattleTest {
protected:
    static const Ascension::Perks::Perk* Perk(const std::string& name) {
        return Resources::Load<Ascension::Perks::Perk>("ScriptableData/Ascension/Perks/" + name);
    }
    static const AscensionCardUI& Mark(const Card& card) {
        return *card.GetObject().GetInChildren<AscensionCardUI>(true);
    }
};

// A run card keeps its perk's mark on the board, as its previews show it: the icon for any perk, the outline round
// the ability for an ability perk; a card set up again without a perk wears none.
TEST_F(BattleCardPerkTest, ACardWearsItsEntrysPerkMark) {
    StartBattle({"Blaze Dash", "Blaze Dash", "Blaze Dash"}, {"Shadow Step", "Shadow Step", "Shadow Step"});
    Card& card = Player(0);
    const struct {
        const char* perk;
        bool icon, outline;
    } cases[] = {{"Blaze Dash Power", true, false}, {"Bramble Wall Wild", true, true}, {nullptr, false, false}};
    for (const auto& entry : cases) {
        const Ascension::Perks::Perk* perk = entry.perk ? Perk(entry.perk) : nullptr;
        ASSERT_EQ(perk != nullptr, entry.perk != nullptr) << entry.perk;
        card.Setup(DeckCardData(card.cardData, 0, perk));
        const AscensionCardUI& mark = Mark(card);
        EXPECT_EQ(mark.perkIcon->GetObject().ActiveSelf(), entry.icon) << (entry.perk ? entry.perk : "no perk");
        EXPECT_EQ(mark.abilityOutline->ActiveSelf(), entry.outline) << (entry.perk ? entry.perk : "no perk");
    }
}

}  // namespace
