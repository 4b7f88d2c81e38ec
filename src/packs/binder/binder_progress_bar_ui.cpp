/*
 * Keeps the page's progress bar in step with the binder's events. A shown page and a sleeved card
 * both lead to `UpdateBar`, which counts the page's cards, sets the texts and slides the fill to
 * its new place. Its flag tells the two apart: a shown page sets its icons at once, a sleeved card
 * leaves them until the fill has arrived. Hiding the bar keeps its subscriptions, so the next
 * event can bring it back.
 */
#include "packs/binder/binder_progress_bar_ui.h"

#include <algorithm>

#include <fmt/format.h>

#include "collection/catalogue/card_data.h"
#include "collection/catalogue/global_data.h"
#include "collection/save/collection_rules.h"
#include "core/l10n/l10n.h"
#include "core/l10n/localized_label.h"
#include "core/states/game_state_manager.h"
#include "engine/scene/object.h"
#include "engine/tweens/tweens.h"
#include "engine/ui/controls.h"
#include "engine/ui/label.h"
#include "packs/binder/binder.h"
#include "packs/binder/binder_card.h"
#include "packs/binder/binder_state.h"
#include "packs/post_pack/pack_reward_ui.h"

namespace {

constexpr float FillSeconds = 0.3f;
constexpr float IconSeconds = 0.2f;

void ScaleTo(const Ref<Object>& object, float scale, float seconds) {
    if (object) Tweens::Scale(object->transform, scale, seconds);
}

}  // namespace

void BinderProgressBarUI::Awake() {
    BinderCard::OnCardInserted.Add(this, &BinderProgressBarUI::OnCardInserted);
    if (BinderState* album = BinderState::Instance()) album->OnExit.Add(this, &BinderProgressBarUI::OnBinderExit);
    Binder::OnPageShown.Add(this, &BinderProgressBarUI::OnPageShown);
    Binder::OnPreBinderClose.Add(this, &BinderProgressBarUI::Hide);
    // The page's pack gift stands in front of the binder, in the world: the bar, drawn over the world, makes way.
    Binder::OnSleeveGameEnd.Add(this, [this] {
        // `Binder::ShowReward` puts the gift up before it raises this event, so the question can
        // be asked here.
        if (PackRewardUI::IsActive()) Hide();
    });
    Hide();
}

// The card and binder events are static and outlive the bar, so each subscription made in `Awake`
// is taken back here.
void BinderProgressBarUI::OnDestroy() {
    BinderCard::OnCardInserted.RemoveAll(this);
    if (BinderState* album = BinderState::Instance()) album->OnExit.RemoveAll(this);
    Binder::OnPageShown.RemoveAll(this);
    Binder::OnPreBinderClose.RemoveAll(this);
    Binder::OnSleeveGameEnd.RemoveAll(this);
}

void BinderProgressBarUI::Hide() { GetObject().SetActive(false); }

void BinderProgressBarUI::OnBinderExit() {
    // Emptied on leaving, so the next visit fills the bar from zero.
    if (progressBar) progressBar->SetValue(0, false);
    if (packTr) packTr->transform.SetLocalScale(glm::vec3(0));
    if (checkTr) checkTr->transform.SetLocalScale(glm::vec3(0));
    Hide();
}

void BinderProgressBarUI::UpdateBar(bool gameEnd) {
    Binder* binder = Binder::Instance();
    if (!binder || !dynamic_cast<BinderState*>(GameStateManager::State())) return;
    // The flips of a closing binder show pages under its cover: the bar stays away until it opens again.
    if (!binder->IsOpen()) return;
    GetObject().SetActive(true);

    const CollectionRules rules = CollectionRules::Current();
    const int setIndex = binder->BinderSetIndex(), pageIndex = binder->CurrentPageIndex();
    const auto owned = rules.GetCollection(setIndex);
    const auto fresh = rules.GetNewCards();
    // A card waiting to be sleeved is already owned but still among the new cards, so it is left
    // out: six owned cards with two of them new read "4/9". A card just sleeved has left the new
    // cards before its event, so it counts.
    int count = 0;
    for (const CardData* card : GlobalData::GetSet(setIndex).GetCardsInPage(pageIndex))
        if (std::ranges::find(owned, card) != owned.end() && std::ranges::find(fresh, card) == fresh.end()) ++count;

    const PageStyle& style = GlobalData::GetGameGraphic(setIndex).GetBinderPageStyle(pageIndex);
    if (pageText) {
        if (style.overrideName)
            pageText->SetText(style.pageName);
        else
            pageText->SetText(defaultPageString, {L10n::Int(pageIndex + 1)});
        if (Label* title = pageText->GetObject().Get<Label>()) title->color = style.textColor;
    }

    constexpr int PageCards = Binder::CardsPerPage;
    if (barText) barText->SetText(fmt::format("{}/{}", count, PageCards));
    if (barFillFull) barFillFull->SetActive(false);
    const bool full = count == PageCards;
    if (progressBar) {
        Ref<Slider> slider = progressBar;
        Ref<BinderProgressBarUI> self(this);
        // The old fill is stopped so that two tweens do not pull at the slider, and the new one
        // starts from the value on show.
        _fill.Kill();
        // The cast comes before the division, which would otherwise give 0 for an unfinished page.
        // Four of nine cards fill to about 0.41, and nine to `maxFill`.
        _fill = Tweens::Value(slider->Value(), static_cast<float>(count) / PageCards * maxFill, FillSeconds,
                              [slider](float value) {
                                  if (slider) slider->SetValue(value, false);
                              })
                    .LinkTo(progressBar->GetObject())
                    .OnComplete([self, gameEnd, full] {
                        // Just the card that fills the page swaps the pack for the tick, once the
                        // bar has reached its end.
                        if (!self || !gameEnd || !full) return;
                        if (self->barFillFull) self->barFillFull->SetActive(true);
                        ScaleTo(self->packTr, 0, IconSeconds);
                        ScaleTo(self->checkTr, 1, IconSeconds);
                    });
    }
    // After a sleeved card the icons are left as they are, and the tween's completion changes them
    // if the page is full.
    if (gameEnd) return;
    if (barFillFull) barFillFull->SetActive(full);
    ScaleTo(packTr, full ? 0.f : 1.f, IconSeconds);
    ScaleTo(checkTr, full ? 1.f : 0.f, IconSeconds);
}
