/*
 * Plays the reveal overlay of one new or duplicate card and samples its banners, badge and share
 * at chosen moments. The fixture builds a world canvas, then the card face, then the overlay on
 * top of that face, and initializes the overlay with the card. Each test fills in a share for the
 * rarity or leaves it out, calls ShowAnimation and lets time run so that the tweens move.
 */
#include <gtest/gtest.h>

#include "collection/catalogue/card_data.h"
#include "collection/catalogue/card_rarity_data.h"
#include "collection/views/card_face_view.h"
#include "collection/views/completed_card_ui.h"
#include "collection/views/unpacked_card_ui.h"
#include "engine/scene/object.h"
#include "engine/ui/canvas.h"
#include "engine/ui/graphic.h"
#include "engine/ui/rect_object.h"
#include "support/world_fixture.h"

namespace {

/// A revealed card's overlay on a world canvas, without drawing: the badges and banners move by tweens alone.
class RevealOverlay : public WorldTest {
protected:
    // The card points at this object, and its address is also the key into
    // playersPercentageByRarity, so tests must use this very rarity for the share to be found.
    CardRarityData rarity;
    CardData card;
    UnpackedCardUI* ui = nullptr;

    void SetUp() override {
        rarity.displayName = "EPIC";
        card.rarity = &rarity;
        card.cardName = "Crackletusk";
        Object& canvas = Object::Create("Face Canvas");
        canvas.transform.MakeRect().sizeDelta = {252, 352};
        canvas.Add<Canvas>().mode = Canvas::Mode::World;
        CompletedCardUI& face = CardViews::BuildFaceUI(canvas);
        ui = &CardViews::BuildRevealOverlay(face.GetObject(), face);
        RunFrames(1);
        ui->Initialize(card);
    }

    float BannerX() const { return ui->duplicateBanner->transform.Layout().anchoredPosition.x; }
    bool RarityBannerShown() const { return ui->cardRarityTextTransform->ActiveSelf(); }
    bool PercentageShown() const { return ui->playersPercentageBackground->GetObject().ActiveSelf(); }
};

TEST_F(RevealOverlay, ADuplicateSlidesItsBannerInAndShowsNoRarityBannerNorShareEvenOnTheLastCard) {
    ui->playersPercentageByRarity[&rarity] = RangeFloat(10, 20);
    // The duplicate banner waits far to the left and rests at x = 0 once slid in, so its x alone
    // tells whether it was played.
    EXPECT_LT(BannerX(), -500);
    ui->ShowAnimation(true, true);
    RunSeconds(0.5f);
    EXPECT_FLOAT_EQ(BannerX(), 0);
    EXPECT_FALSE(RarityBannerShown());
    EXPECT_FALSE(PercentageShown());
    EXPECT_FALSE(ui->newCardBadge->GetObject().ActiveSelf());
}

TEST_F(RevealOverlay, ANewLastCardWithoutAShareForItsRarityShowsItsBannerAtOnceAndNoShare) {
    ui->ShowAnimation(false, true);
    RunFrames(1);
    EXPECT_TRUE(RarityBannerShown());
    EXPECT_TRUE(ui->newCardBadge->GetObject().ActiveSelf());
    RunSeconds(0.45f);
    EXPECT_NEAR(ui->cardRarityTextTransform->transform.Layout().pivot.y, 0, 1e-4f);
    EXPECT_FALSE(PercentageShown());
    EXPECT_LT(BannerX(), -500);
}

TEST_F(RevealOverlay, ANewLastCardWithAShareRaisesItsBannerHalfASecondLate) {
    ui->playersPercentageByRarity[&rarity] = RangeFloat(12, 12);
    ui->ShowAnimation(false, true);
    RunSeconds(0.4f);
    // A pivot y of 1 is the banner before its rise and 0 is after it. Without a share the rise is
    // over by about 0.45 seconds; here it has not begun at 0.4 and is over at 1.0.
    EXPECT_NEAR(ui->cardRarityTextTransform->transform.Layout().pivot.y, 1, 1e-4f);
    EXPECT_TRUE(PercentageShown());
    RunSeconds(0.6f);
    EXPECT_NEAR(ui->cardRarityTextTransform->transform.Layout().pivot.y, 0, 1e-4f);
}

}  // namespace
