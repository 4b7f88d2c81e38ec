/*
 * Checks how an extra card's view fills its labels and plays its effect. SetData writes the texts
 * and arms the effect, and raising the shared OnCardRevealed event with the view then plays it
 * once. The view tree is assembled in code, with one particle emitter registered for the currency
 * card and none for the ability card. The remaining tests cover what must stay untouched when
 * there is no amount, no card or no art.
 */
#include <gtest/gtest.h>

#include "collection/extra_cards/completed_extra_card.h"
#include "collection/extra_cards/completed_extra_card_ui.h"
#include "collection/extra_cards/extra_card_data.h"
#include "collection/extra_cards/extra_card_graphic.h"
#include "collection/views/card_prop_setters.h"
#include "core/l10n/localized_label.h"
#include "engine/particles/particle_component.h"
#include "engine/scene/object.h"
#include "engine/ui/graphic.h"
#include "engine/ui/label.h"
#include "engine/ui/rect_object.h"
#include "support/world_fixture.h"

namespace {

using namespace ExtraCards;

/// An extra card's view, built by hand as a template would be, over cards of the test's own.
class ExtraCardView : public WorldTest {
protected:
    ExtraCardRarity rarity;
    Data::CurrencyECData coins;
    Data::AbilityUpgradeECData ability;
    CompletedExtraCard* view = nullptr;
    ParticleEmitter* coinsEffect = nullptr;

    void SetUp() override {
        rarity.displayName = "BONUS";
        coins.displayName = "Coin Pouch";
        coins.rarity = &rarity;
        coins.amount = 5;
        ability.displayName = "Sharper Claws";
        ability.rarity = &rarity;
        world.Build([&] {
            Object& card = Object::Create("Extra Card");
            Object& face = AddRect(card, "Face", {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {252, 352});
            auto& ui = face.Add<CompletedExtraCardUI>();
            ui.cardNameText = AddRect(face, "Name", {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0}).Add<Label>();
            ui.rarityBadgeText = AddRect(face, "Rarity", {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0}).Add<Label>();
            Object& amount = AddRect(face, "Amount", {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0});
            // A marker text: if it is still there after SetData, the amount label was not written.
            amount.Add<Label>().SetText("as authored");
            ui.amountText = amount.Add<LocalizedLabel>();
            auto& graphic = card.Add<ExtraCardGraphic>();
            graphic.cardMatPropSetter = card.Add<CardMatPropSetter>();
            view = &card.Add<CompletedExtraCard>();
            view->ui = ui;
            view->graphic = graphic;
            ParticleSettings sparkle;
            // With playing on awake switched off, a running emitter can only mean that the view
            // started it.
            sparkle.playOnAwake = false;
            coinsEffect = &card.AddChild("Sparkle").Add<ParticleEmitter>(sparkle);
            // Effects are looked up by the address of the card's data, so the same object must be
            // given to SetData for the effect to be found.
            view->vfxDictionary[&coins] = coinsEffect;
        });
        RunFrames(1);
    }
    // The event is static and keyed by the view. A test that sets a card without revealing it may
    // leave a subscription, which must not outlive the view.
    void TearDown() override { CompletedExtraCard::OnCardRevealed.RemoveAll(view); }

    // Looks the label up by its object's name below the face, so the names given in SetUp are part
    // of what the tests rely on.
    std::string Text(const char* name) const { return view->ui->GetObject().Find(name)->Require<Label>().Text(); }
};

TEST_F(ExtraCardView, ACurrencyCardShowsItsAmountAndPlaysItsEffectOnTheFirstRevealOnly) {
    view->SetData(&coins);
    EXPECT_EQ(Text("Name"), "Coin Pouch");
    EXPECT_EQ(Text("Rarity"), "BONUS");
    EXPECT_EQ(Text("Amount"), "+5");
    // Setting the card alone must not start the effect; it waits for the reveal.
    EXPECT_FALSE(coinsEffect->IsPlaying());
    CompletedExtraCard::OnCardRevealed.Raise(*view);
    EXPECT_TRUE(coinsEffect->IsPlaying());
    // Stopping the emitter first makes the second raise meaningful, since otherwise it would still
    // be playing from the first.
    coinsEffect->StopAndClear();
    CompletedExtraCard::OnCardRevealed.Raise(*view);
    EXPECT_FALSE(coinsEffect->IsPlaying());
}

TEST_F(ExtraCardView, AnAbilityCardLeavesTheAmountAsAuthoredAndHasNoEffect) {
    view->SetData(&ability);
    EXPECT_EQ(Text("Name"), "Sharper Claws");
    EXPECT_EQ(Text("Amount"), "as authored");
    CompletedExtraCard::OnCardRevealed.Raise(*view);
    // No emitter is registered for this card, so the reveal has to pass without one instead of
    // failing on the lookup.
    EXPECT_FALSE(coinsEffect->IsPlaying());
}

TEST_F(ExtraCardView, NoCardChangesNothingAndWaitsForNoReveal) {
    view->SetData(nullptr);
    EXPECT_EQ(view->CardData(), nullptr);
    EXPECT_EQ(Text("Amount"), "as authored");
    // Raised although no card was set, to show that a null card leaves no effect armed.
    CompletedExtraCard::OnCardRevealed.Raise(*view);
    EXPECT_FALSE(coinsEffect->IsPlaying());
}

TEST_F(ExtraCardView, ACardWithoutArtLeavesTheCardWriterUntouched) {
    view->SetData(&coins);
    // The coin card has texts but no art assigned. The labels can still be filled, while the
    // graphic takes no card and sets no colour on the material writer.
    EXPECT_EQ(view->graphic->CardData(), nullptr);
    EXPECT_FALSE(view->graphic->cardMatPropSetter->Color.IsSet());
}

}  // namespace
