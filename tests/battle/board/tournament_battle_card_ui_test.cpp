/*
 * Checks how a battle card's overlay counts the power label to a new value and shows a damage
 * number for a while. The view is built by hand, with the label on the face and the overlay as the
 * face's sibling, and real time is then run to watch the animation.
 */
#include "battle/board/tournament_battle_card_ui.h"

#include <gtest/gtest.h>

#include "collection/views/completed_card_ui.h"
#include "engine/scene/object.h"
#include "engine/ui/canvas.h"
#include "engine/ui/label.h"
#include "support/world_fixture.h"

namespace {

using namespace TournamentBattle;

/// A card view's readable face with its power label, and the battle overlay beside it, as the board builds them.
class CardOverlayTest : public WorldTest {
protected:
    void SetUp() override {
        world.Build([this] {
            Object& view = Object::Create("View");
            Object& face = view.AddChild("Face");
            auto& readable = face.Add<CompletedCardUI>();
            power = &face.AddChild("Power").Add<Label>();
            readable.powerText = power;
            Object& overlayObject = view.AddChild("Battle Overlay");
            overlayObject.Add<CanvasGroup>();
            overlay = &overlayObject.Add<TournamentBattleCardUI>();
            popup = &overlayObject.AddChild("Damage Popup");
            overlay->damagePopupCanvasGroup = popup->Add<CanvasGroup>();
            overlay->damageText = popup->Add<Label>();
        });
        // Gives the new objects one frame before a test calls the overlay.
        RunFrames(1);
    }

    Label* power = nullptr;
    TournamentBattleCardUI* overlay = nullptr;
    Object* popup = nullptr;
};

TEST_F(CardOverlayTest, APowerChangeCountsOnFromWhatTheLabelShowsAndItsDamageNumberGoesAfterwards) {
    // Takes the new power and the change: 30 after losing 10.
    overlay->OnPowerChanged(30, -10);
    overlay->ShowDamagePopup(-10);
    EXPECT_TRUE(popup->ActiveSelf());
    EXPECT_EQ(overlay->damageText->Text(), "-10");
    RunSeconds(1.5f);
    EXPECT_EQ(power->Text(), "30");
    EXPECT_FALSE(popup->ActiveSelf());
    overlay->OnPowerChanged(18, -12);
    RunSeconds(0.3f);
    // A third of a second in, the count from 30 to 18 must still be under way, so 18 itself is too
    // early.
    EXPECT_GT(overlay->ShownPower(), 18);
    EXPECT_LE(overlay->ShownPower(), 30) << "the count runs from the shown 30 down, never from the starting power";
    // By 1.3 s in all the count has ended exactly on the new power.
    RunSeconds(1);
    EXPECT_EQ(power->Text(), "18");
}

}  // namespace
