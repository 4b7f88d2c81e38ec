/*
 * Builds the objects of the deck offer in code and wires them together. One root object carries
 * the manager, the particle burst and the sound player, while a separate canvas carries the
 * screen. On that canvas the texts and buttons share one fading group, and the two card previews
 * stand outside it. The screen component is added once its parts exist, and its references are
 * then filled in one by one.
 */
#include "battle/deck_inclusion/deck_inclusion_view.h"

#include "battle/deck_inclusion/auto_inclusion_deck_manager.h"
#include "battle/deck_inclusion/auto_inclusion_deck_ui.h"
#include "collection/catalogue/global_data.h"
#include "collection/views/card_preview_ui.h"
#include "collection/views/card_view_builder.h"
#include "core/l10n/localized_label.h"
#include "core/services/audio/audio_data.h"
#include "engine/data/resources.h"
#include "engine/particles/particle_component.h"
#include "engine/particles/particle_drawing.h"
#include "engine/particles/particle_presets.h"
#include "engine/scene/object.h"
#include "engine/scene/scene.h"
#include "engine/ui/canvas.h"
#include "engine/ui/controls.h"
#include "engine/ui/label.h"
#include "ui/kit/anchor.h"
#include "ui/kit/buttons.h"
#include "ui/kit/icons.h"
#include "ui/kit/layers.h"
#include "ui/kit/panels.h"
#include "ui/kit/text.h"
#include "ui/kit/theme.h"
#include "ui/sound/auto_inclusion_in_deck_audio_player.h"

namespace {

using namespace Kit;

constexpr float CardHeight = 560;
// Offsets from the canvas centre; the new card stands on the left and the deck card on the right.
constexpr glm::vec2 NewCardAt{-250, 200}, OldCardAt{250, 200};

LocalizedLabel& Localized(Label& label, const char* entry) {
    return LocalizedLabel::On(label, LocalizedString("Offers", entry));
}

Label& PowerUnder(Object& parent, const char* name, glm::vec2 cardAt) {
    // The row hangs 80 below the card's lower edge: for a card at y = 200 and 560 high, its centre
    // is at 200 - 280 - 80 = -160.
    Object& row = Kit::Rect(parent, std::string(name) + " Row", Anchor::Centre, {300, 110},
                            cardAt - glm::vec2(0, CardHeight / 2 + 80));
    IconImage(row, Icon::Battle, Anchor::Left, 86, {10, 0});
    // The text starts empty because `ShowAutoInclusionUI` writes the number for each offer.
    return DisplayText(row, name, "", Theme::Text::Title, Anchor::Right, {190, 110});
}

Button& Answer(Object& parent, const char* name, const char* entry, bool yes, glm::vec2 offset) {
    // The caption is made with a placeholder, then bound to the string table.
    const ButtonLook look{.colour = yes ? ButtonColour::Confirm : ButtonColour::Utility,
                          .label = entry,
                          .size = yes ? glm::vec2{440, 180} : glm::vec2{400, 150}};
    Button& button = MakeButton(parent, name, look, Anchor::Bottom, offset);
    if (Label* caption = button.GetObject().GetInChildren<Label>(true)) Localized(*caption, entry);
    return button;
}

ParticleEmitter& Burst(Object& parent) {
    Object& holder = parent.AddChild("Deck Offer Burst");
    ParticleSettings settings = ParticlePresets::SparkleRing();
    // The burst waits for `PlayParticles`, which places it before restarting it.
    settings.playOnAwake = false;
    auto& emitter = holder.Add<ParticleEmitter>(settings, 23);
    emitter.texture = ParticleArt::Sparkle();
    return emitter;
}

}  // namespace

AutoInclusionDeckManager& BuildDeckInclusion(Scene& scene) {
    Object& root = scene.CreateObject("Deck Inclusion");
    auto& manager = root.Add<AutoInclusionDeckManager>();
    // Without a promo rarity the list stays empty, and then no card is excluded by rarity.
    if (const CardRarityData* promo = GlobalData::PromoCardRarity()) manager.exclusionRarities = {promo};

    Object& canvasObject = scene.CreateObject("Deck Offer Canvas");
    auto& canvas = canvasObject.Add<Canvas>();
    // Keeps the offer 20 orders below the popups, so they can still cover it.
    canvas.sortingOrder = CanvasOrder::Popups - 20;
    Object& texts = Kit::Rect(canvasObject, "Deck Offer", Anchor::Stretch, {0, 0});
    // The group governs the texts, the backdrop and the buttons, but not the previews, which are
    // children of the canvas itself. That lets the swap fade everything else to 0 while the new
    // card stays visible.
    auto& group = texts.Add<CanvasGroup>();
    Backdrop(texts);
    Object& ribbon = Ribbon(Kit::Rect(texts, "Title", Anchor::Centre, {900, 200}, {0, 720}), "", 900);
    if (Label* title = ribbon.GetInChildren<Label>(true)) Localized(*title, "deckOffer.title");
    Label& question = DisplayText(texts, "Question", "", Theme::Text::Title, Anchor::Centre, {960, 140}, {0, -440});
    Localized(question, "deckOffer.question");
    // The gain sits between the two powers, at the same height of -160 that `PowerUnder` works out
    // for its rows.
    Label& gain = DisplayText(texts, "PowerGain", "", Theme::Text::Title, Anchor::Centre, {220, 120},
                              {0, NewCardAt.y - CardHeight / 2 - 80});
    gain.color = Theme::Confirm;
    Label& newPower = PowerUnder(texts, "NewPower", NewCardAt);
    Label& oldPower = PowerUnder(texts, "OldPower", OldCardAt);
    Button& no = Answer(texts, "NoThanksButton", "deckOffer.no", false, {-240, 330});
    Button& yes = Answer(texts, "YesButton", "deckOffer.yes", true, {240, 320});

    // The previews are added after the texts so that they draw over the backdrop, and the new card
    // after the deck card so that it covers it on landing.
    CardPreviewUI& oldCard = CardViews::BuildCardPreview(canvasObject, "Deck Card", OldCardAt, CardHeight);
    CardPreviewUI& newCard = CardViews::BuildCardPreview(canvasObject, "New Card", NewCardAt, CardHeight);
    // The tag hides behind the new card until its pivot slides it out. It is mirrored (its text turned back), so
    // the slide takes it out on the card's left, which stays on screen once the card has taken the deck card's place.
    Object& equipped = Banner(newCard.GetObject(), "Equipped", "", Anchor::Centre, 210, {-112, 120});
    // The first child is drawn before its siblings, which puts the tag behind the rest of the
    // card.
    equipped.SetSiblingIndex(0);
    equipped.transform.SetLocalScale({-1, 1, 1});
    if (Label* label = equipped.GetInChildren<Label>(true)) {
        Localized(*label, "deckOffer.equipped");
        label->GetObject().transform.SetLocalScale({-1, 1, 1});
    }

    // The component shares the object with the canvas because its `Awake` looks the canvas up
    // there. `Awake` also dereferences the previews, the tag and the group, so the references
    // below must be set before it runs.
    auto& ui = canvasObject.Add<AutoInclusionDeckUI>();
    ui.noThxBtn = no;
    ui.yesBtn = yes;
    ui.powerDiffTxt = gain;
    ui.newCardRPTxt = newPower;
    ui.oldCardRPTxt = oldPower;
    ui.newCard = newCard;
    ui.oldCard = oldCard;
    ui.uiCG = group;
    ui.equippedTrans = equipped;
    // The burst hangs from the root rather than the canvas, since it is placed in world
    // coordinates.
    ui.particles = Burst(root);
    // The replacement event is static, so the sound player needs no reference to the screen.
    root.AddChild("Deck offer sounds").Add<AutoInclusionInDeckAudioPlayer>().cardReplaceAudio =
        Resources::Load<Audio::Data::AudioData>("ScriptableData/Audio/DeckSlot");
    return manager;
}
