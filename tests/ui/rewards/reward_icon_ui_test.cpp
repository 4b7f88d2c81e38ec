/*
 * Checks which of the icon's child views, image, text or card preview, is switched on for each
 * kind of reward, and what amount is written. The fixture builds the children by hand and wires
 * them into the icon's fields; a test then calls Setup and reads the children's active flags.
 * Pulsing is followed through the scale of the icon's own transform.
 */
#include "ui/rewards/reward_icon_ui.h"

#include <gtest/gtest.h>

#include "collection/collection_fixture.h"
#include "collection/currencies/currency.h"
#include "collection/rewards/reward_kinds.h"
#include "collection/views/card_preview_ui.h"
#include "collection/views/card_view_builder.h"
#include "core/l10n/localized_label.h"
#include "engine/ui/canvas.h"
#include "engine/ui/graphic.h"
#include "engine/ui/label.h"
#include "support/game_shaders.h"

namespace {

using TrophyRoad::UI::RewardIconUI;

class RewardIconUITest : public CollectionTest {
protected:
    void SetUp() override {
        CollectionTest::SetUp();
        world.Build([this] {
            Object& canvas = Object::Create("Canvas");
            canvas.Add<Canvas>();
            Object& root = canvas.AddChild("Reward");
            root.transform.MakeRect();
            icon = &root.Add<RewardIconUI>();
            Object& image = root.AddChild("Image");
            image.transform.MakeRect();
            icon->rewardImage = image.Add<Image>();
            Object& text = root.AddChild("Text");
            text.transform.MakeRect();
            text.Add<Label>();
            icon->rewardText = text.Add<LocalizedLabel>();
            icon->cardPreview = CardViews::BuildCardPreview(root, "Card", {0, 0}, 200);
        });
    }

    // Reads the plain label on the same object as the localized one, which gives the text as
    // displayed and not its localisation entry.
    std::string Text() const { return icon->rewardText->GetObject().Get<Label>()->Text(); }
    bool ShowsImage() const { return icon->rewardImage->GetObject().ActiveSelf(); }
    bool ShowsCard() const { return icon->cardPreview->GetObject().ActiveSelf(); }

    GameShaders shaders;
    RewardIconUI* icon = nullptr;
};

TEST_F(RewardIconUITest, ShowsAnAmountForCurrenciesAndPacksAndTheCardItselfForASingleCard) {
    ::Money money;
    // The reward is a temporary that is gone after this statement, so the checks below see only
    // what the widget itself has kept.
    icon->Setup(CurrencyReward(&money, 150));
    EXPECT_TRUE(ShowsImage());
    EXPECT_FALSE(ShowsCard());
    EXPECT_EQ(Text(), "X150");

    icon->Setup(PackReward(Pack("M1Progression"), 2));
    EXPECT_EQ(Text(), "X2");

    icon->Setup(SingleCardReward(Card("H2")));
    EXPECT_FALSE(ShowsImage());
    EXPECT_TRUE(ShowsCard());
    EXPECT_EQ(icon->cardPreview->GetCardData(), Card("H2"));
    EXPECT_EQ(icon->cardPreview->UpgradesAmount(), 0);
}

TEST_F(RewardIconUITest, ALuckyCardShowsItsKindUntilDrawnAndPulsesNeverCompound) {
    LuckySpinCardReward lucky;
    // Apply has not been called, so no card is drawn yet and the icon has only the kind to show.
    icon->Setup(lucky);
    EXPECT_TRUE(ShowsImage());
    EXPECT_TRUE(icon->rewardText->GetObject().ActiveSelf());

    const glm::vec3 start = icon->GetTransform().LocalScale();
    icon->StopPulse();
    EXPECT_EQ(icon->GetTransform().LocalScale(), start) << "no pulse to stop";
    icon->Pulse(0.1f, 2);
    RunSeconds(0.1f);
    // Started while the first pulse may still hold a changed scale. If that scale became the new
    // base, each interruption would leave the icon a little larger; the exact comparison demands
    // the original scale back at once.
    icon->Pulse(0.1f, 2);
    EXPECT_EQ(icon->GetTransform().LocalScale(), start) << "the second pulse starts from the first's scale";
    RunSeconds(0.3f);
    icon->StopPulse();
    EXPECT_EQ(icon->GetTransform().LocalScale(), start);
}

TEST_F(RewardIconUITest, AReusedWidgetShowsTheAmountAgainAfterADrawnLuckyCardHidItsText) {
    // A single candidate makes the draw certain, so the test can name the card it expects.
    Reward::links.luckySpinCandidates = [](LuckySpinCardReward::CardType) {
        return std::vector<CardData*>{Card("H2")};
    };
    LuckySpinCardReward lucky;
    lucky.Apply();
    // The links are static and shared by other tests, so they are cleared as soon as the draw is
    // done. The reward keeps its drawn card without them.
    Reward::links = {};
    ASSERT_EQ(lucky.Card(), Card("H2"));
    icon->Setup(lucky);
    EXPECT_TRUE(ShowsCard());
    EXPECT_FALSE(icon->rewardText->GetObject().ActiveSelf()) << "the drawn card speaks for itself";

    ::Money money;
    // The same widget is used without a reset in between, so Setup itself has to switch the text
    // back on.
    icon->Setup(CurrencyReward(&money, 150));
    EXPECT_TRUE(icon->rewardText->GetObject().ActiveSelf());
    EXPECT_EQ(Text(), "X150");
}

}  // namespace
