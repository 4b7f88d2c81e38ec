/*
 * Plays the entrance effects on top of a revealed card. Initialize has to come before
 * ShowAnimation, because it stores the card whose rarity and shininess decide which effects run.
 * ShowAnimation then starts the badges, the rarity banner and the percentage, and the badge and
 * banner sequences are kept in members so that OnDestroy can stop them. The duplicate banner's
 * slides have no stored handle and are stopped through their object instead. References that
 * aren't set are skipped, so an overlay may lack some of its parts.
 */
#include "collection/views/unpacked_card_ui.h"

#include <fmt/format.h>

#include "collection/catalogue/card_data.h"
#include "collection/catalogue/card_rarity_data.h"
#include "collection/views/completed_card_ui.h"
#include "core/l10n/localized_label.h"
#include "engine/scene/object.h"
#include "engine/tweens/tweens.h"
#include "engine/ui/canvas.h"
#include "engine/ui/graphic.h"
#include "engine/ui/label.h"
#include "engine/ui/ui_tweens.h"

namespace {

// Where the duplicate banner waits, out of sight to the left, and how it enters and leaves.
constexpr float BannerHiddenX = -520;

/// A sequence that dies with its owner.
Sequence OwnedSequence(const Component& owner) {
    Sequence sequence = Tweens::NewSequence();
    sequence.LinkTo(owner);
    return sequence;
}

Tween PunchAll(Object& object, float amount, float duration, int vibrato) {
    return Tweens::PunchScale(object.transform, glm::vec3(amount), duration, vibrato, 1);
}

/// A badge that lands from five times its size, fading in, with a little bounce at the end.
Sequence StampIn(Object& badge, Graphic* graphic) {
    // Size and alpha are set before the badge becomes active, so it can't appear at its normal
    // size first. Landing takes 0.3 s and the bounce 0.25 s, 0.55 s in all; the fade is over
    // halfway through the landing.
    badge.transform.SetLocalScale(glm::vec3(5));
    if (graphic) graphic->SetAlpha(0);
    badge.SetActive(true);
    Sequence stamp = Tweens::NewSequence().Append(Tweens::Scale(badge.transform, 1.f, 0.3f).Ease(Ease::InExpo));
    if (graphic) stamp.Join(Tweens::Fade(*graphic, 1, 0.15f));
    return stamp.Append(PunchAll(badge, 0.2f, 0.25f, 10));
}

}  // namespace

void UnpackedCardUI::Awake() {
    canvasGroup = GetObject().Get<CanvasGroup>();
    // An overlay that already has its card keeps its alpha, so waking doesn't hide it.
    if (canvasGroup && !cardData) canvasGroup->alpha = 0;
    if (duplicateBanner) dupBannerStartX = duplicateBanner->transform.Layout().anchoredPosition.x;
    if (newCardBadge) newCardBadge->GetObject().SetActive(false);
    if (cardRarityTextTransform) cardRarityTextTransform->SetActive(false);
    if (playersPercentageBackground) playersPercentageBackground->GetObject().SetActive(false);
}

void UnpackedCardUI::Initialize(const CardData& card) {
    // Only the address is kept, so the card data has to stay alive for as long as this overlay
    // uses it.
    cardData = &card;
    if (duplicateBanner) {
        // A slide still running would overwrite the position set on the next line, so it is
        // stopped first.
        Tweens::Kill(*duplicateBanner);
        duplicateBanner->transform.Layout().anchoredPosition.x = dupBannerStartX;
    }
    if (cardRarityText && card.rarity) cardRarityText->SetText(cardRarityString, {card.rarity->Name()});
    if (canvasGroup) canvasGroup->alpha = 1;
}

void UnpackedCardUI::ShowAnimation(bool isDuplicate, bool isLastCard) {
    if (mainUI && mainUI->RarityBadgeImage()) PunchAll(mainUI->RarityBadgeImage()->GetObject(), 0.2f, 0.4f, 5);
    // The two badges exclude each other, while the shiny badge below can join either of them. The
    // rarity banner and the percentage are left to new cards.
    if (isDuplicate)
        DuplicateBadgeAnimation();
    else
        NewBadgeAnimation();
    if (cardData && cardData->IsShiny()) ShinyBadgeAnimation();
    if (isDuplicate || !cardData) return;

    // A card without a rarity gets the end iterator, the same answer as a rarity with no range, so
    // one test below covers both.
    const auto range =
        cardData->rarity ? playersPercentageByRarity.find(cardData->rarity) : playersPercentageByRarity.end();
    Sequence banner = RarityBannerSequence();
    if (!isLastCard || range == playersPercentageByRarity.end()) {
        rarityBannerSeq = banner;
        return;
    }
    // On the last card the banner waits half a second for the percentage, and they play together.
    Sequence percentage = PercentageSequence(range->second);
    // Both sequences would otherwise run from the moment they are built. They are held here until
    // the callback of the outer sequence starts them in the same frame.
    banner.Pause();
    percentage.Pause();
    rarityBannerSeq = Tweens::NewSequence()
                          .AppendInterval(0.5f)
                          .AppendCallback([banner, percentage]() mutable {
                              banner.Play();
                              percentage.Play();
                          })
                          .LinkTo(*this);
}

// Without a banner object the result is an empty sequence, so ShowAnimation can store, pause or
// play it without a check. A full run takes 0.4 + 2 + 0.4 = 2.8 s.
Sequence UnpackedCardUI::RarityBannerSequence() {
    Sequence banner = OwnedSequence(*this);
    if (!cardRarityTextTransform) return banner;
    Transform& rect = cardRarityTextTransform->transform;
    cardRarityTextTransform->SetActive(true);
    rect.Layout().pivot.y = 1;
    banner.Append(Tweens::PivotY(rect, 0, 0.4f).Ease(Ease::OutBack))
        .AppendInterval(2)
        .Append(Tweens::PivotY(rect, 1, 0.4f).Ease(Ease::OutBack));
    return banner;
}

// Draws a new value on each call and shows it without decimals, so 12.4 reads as 12. The run lasts
// 0.3 + 2 + 0.4 = 2.7 s, which keeps it in step with the 2.8 s of the rarity banner.
Sequence UnpackedCardUI::PercentageSequence(const RangeFloat& range) {
    const float value = range.RandomValue();
    Sequence sequence = OwnedSequence(*this);
    if (!playersPercentageText || !playersPercentageBackground) return sequence;
    playersPercentageText->SetText(playerPercentageString, {fmt::format("{:.0f}", value)});
    Label& text = playersPercentageText->TextLabel();
    Image& background = *playersPercentageBackground;
    background.GetObject().SetActive(true);
    text.SetAlpha(0);
    background.SetAlpha(0);
    return sequence.Append(Tweens::Fade(text, 1, 0.3f))
        .Join(PunchAll(text.GetObject(), 0.2f, 0.3f, 5))
        .Join(Tweens::Fade(background, 0.6f, 0.3f))
        .AppendInterval(2)
        .Append(Tweens::Fade(text, 0, 0.4f))
        .Join(Tweens::Fade(background, 0, 0.4f));
}

void UnpackedCardUI::DuplicateBadgeAnimation() {
    if (duplicateBanner) Tweens::AnchorMoveX(duplicateBanner->transform, 0, 0.4f).Ease(Ease::OutExpo);
}

void UnpackedCardUI::HideDuplicateBadge() {
    if (!duplicateBanner) return;
    // Stops a slide-in that hasn't finished; otherwise two tweens would pull the same x towards 0
    // and towards the hidden position.
    Tweens::Kill(*duplicateBanner);
    Tweens::AnchorMoveX(duplicateBanner->transform, BannerHiddenX, 0.2f);
}

void UnpackedCardUI::NewBadgeAnimation() {
    if (newCardBadge) newBadgeSeq = StampIn(newCardBadge->GetObject(), newCardBadge.Get()).LinkTo(*this);
}

void UnpackedCardUI::ShinyBadgeAnimation() {
    CompletedCardUI* face = mainUI.Get();
    if (!face || !face->ShinyBadge()) return;
    Object& badge = face->ShinyBadge()->GetObject();
    // StampIn would enlarge and show the badge at once. Here the same opening state has to wait
    // out the half second, so it is set in a callback inside the sequence.
    Sequence sequence = Tweens::NewSequence().AppendInterval(0.5f).AppendCallback([&badge, face] {
        badge.transform.SetLocalScale(glm::vec3(5));
        face->ShinyBadge()->alpha = 0;
        badge.SetActive(true);
    });
    sequence.Append(Tweens::Scale(badge.transform, 1.f, 0.3f).Ease(Ease::InExpo))
        .Join(Tweens::Fade(*face->ShinyBadge(), 1, 0.15f))
        .Append(PunchAll(badge, 0.2f, 0.25f, 10));
    // The star starts once the badge has settled, at 0.5 + 0.3 + 0.25 = 1.05 s. Its punches and
    // the glow's sweep run alongside its fade.
    if (Image* star = face->ShinyBadgeStar()) {
        sequence.AppendCallback([star] {
            star->SetAlpha(0);
            star->GetObject().SetActive(true);
        });
        sequence.Append(Tweens::Fade(*star, 1, 0.15f))
            .Join(PunchAll(star->GetObject(), 0.3f, 0.3f, 10))
            .Join(Tweens::PunchRotation(star->GetTransform(), {0, 0, 15}, 0.3f, 10, 1));
        if (Object* glow = face->ShinyBadgeGlow())
            sequence.Join(Tweens::LocalMoveX(glow->transform, 150, 0.5f).Ease(Ease::InCubic));
    }
    shinyBadgeSeq = sequence.LinkTo(*this);
}

void UnpackedCardUI::OnDestroy() {
    if (duplicateBanner) Tweens::Kill(*duplicateBanner);
    // For a last card this is the outer sequence, which merely starts the banner and the
    // percentage. Those two are linked to this component by OwnedSequence and end with it.
    rarityBannerSeq.Kill();
    newBadgeSeq.Kill();
    shinyBadgeSeq.Kill();
}
