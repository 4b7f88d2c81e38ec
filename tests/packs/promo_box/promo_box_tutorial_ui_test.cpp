/*
 * Checks that the swipe hint comes up with each plastic phase, with that phase's own text, and
 * goes away when the player presses. The hint is built beside the fixture's scene and watched
 * through one drag that carries the box from the cut to the unwrapping.
 */
#include "packs/promo_box/promo_box_tutorial_ui.h"

#include <gtest/gtest.h>

#include "core/l10n/localized_label.h"
#include "engine/scene/object.h"
#include "engine/scene/world.h"
#include "engine/ui/canvas.h"
#include "engine/ui/label.h"
#include "packs/promo_box/promo_box_fixture.h"
#include "packs/promo_box/promo_box_state.h"

namespace {

TEST_F(PromoBoxTest, TheHintShowsAtEachPlasticPhaseAndHidesOnThePlayersPress) {
    PromoBoxTutorialUI* hint = nullptr;
    Label* text = nullptr;
    Open([&](SaveLoadManager& store) {
        Claim(store);
        // This runs inside prepare, before Open builds the box scene, so the hint already exists
        // when the box enters its first phase.
        world->Build([&] {
            Object& root = Object::Create("Hint");
            root.Add<Canvas>();
            hint = &root.Add<PromoBoxTutorialUI>();
            Object& label = root.AddChild("Text");
            text = &label.Add<Label>();
            hint->messageTxt = &label.Add<LocalizedLabel>();
            hint->leftDrag = &root.AddChild("Left");
            hint->rightDrag = &root.AddChild("Right");
            hint->tapRect = &root.AddChild("Tap");
        });
    });
    ASSERT_TRUE(hint->Showing()) << "the resumed cut shows its hint";
    EXPECT_EQ(text->Text(), "[promo-swipe-to-cut]");
    Drag(0.2f, 0.9f, 0.2f);
    EXPECT_FALSE(hint->Showing()) << "the first press hides it";
    // The drag only starts the end of the cut, which then completes by itself; the wait covers
    // that time.
    RunSeconds(1.1f);
    ASSERT_EQ(SaveLoadManager::Instance().collectionSave.promoBoxSave.currentPhase, "RemovePlasticPhase");
    EXPECT_TRUE(hint->Showing());
    EXPECT_EQ(text->Text(), "[promo-swipe-to-remove]");
}

}  // namespace
