/*
 * Runs the replace-in-deck screen as a cycle of reset, show, answer, animate and reset again.
 * `Awake` records the built layout as the resting positions, and every later slide runs between
 * those and two off-screen points. `ShowAutoInclusionUI` stores the two cards and the follow-up,
 * then the buttons lead to `ReplaceAnimation` or `RefuseAnimation`, and both end in `Finish`. All
 * animations share `_sequence`, so starting one first kills whatever was running.
 */
#include "battle/deck_inclusion/auto_inclusion_deck_ui.h"

#include <algorithm>
#include <cmath>

#include "collection/catalogue/card_data.h"
#include "collection/save/collection_rules.h"
#include "collection/views/card_preview_ui.h"
#include "core/saves/sections/tournament_save.h"
#include "engine/input/input.h"
#include "engine/particles/particle_component.h"
#include "engine/render/scene_components.h"
#include "engine/scene/object.h"
#include "engine/tweens/tweens.h"
#include "engine/ui/canvas.h"
#include "engine/ui/controls.h"
#include "engine/ui/label.h"
#include "engine/ui/ui_tweens.h"

namespace {

constexpr float CardWorldHeight = 8.8f;
// The furthest the burst is placed from the camera, in world units.
constexpr float BurstDistance = 8;

// A negative upgrade amount is shown as 0 upgrades on the preview.
int Upgrades(const CardData& card) { return std::max(0, CollectionRules::Current().GetCardUpgradesAmount(&card)); }

int PlayerPower(const CardData& card) {
    return card.GetRealPower(CollectionRules::Current().GetCardUpgradesAmount(&card));
}

RectLayout& Layout(Component& component) { return component.GetObject().transform.Layout(); }

void Place(CardPreviewUI& preview, glm::vec2 position) { Layout(preview).anchoredPosition = position; }

Tween Slide(CardPreviewUI& preview, glm::vec2 to, float duration) {
    return Tweens::AnchorMove(preview.GetObject().transform, to, duration).Ease(Ease::InOutSine);
}

}  // namespace

AutoInclusionDeckUI::~AutoInclusionDeckUI() {
    // A newer screen may have taken over `_instance`, so only the current holder clears it.
    if (_instance == this) _instance = nullptr;
}

void AutoInclusionDeckUI::Awake() {
    _instance = this;
    _canvas = GetObject().Get<Canvas>();
    // These must be read before `ResetUI` moves the cards away, because the built layout is the
    // only source of the resting positions.
    _newCardShowPos = Layout(*newCard).anchoredPosition;
    _oldCardShowPos = Layout(*oldCard).anchoredPosition;
    const float width = Canvas::ReferenceResolution.x;
    // The new card waits off to the left and the deck card to the right, each at its own height.
    // With a reference width of 1000 they wait at x = -1000 and x = 2000.
    _newCardExtPos = {-width, _newCardShowPos.y};
    _oldCardExtPos = {2 * width, _oldCardShowPos.y};
    _cardsStartScale = newCard->GetObject().transform.LocalScale();
    // This comes last because the reset uses the outer positions and the start scale set just
    // above.
    ResetUI();
}

void AutoInclusionDeckUI::OnDestroy() {
    _sequence.Kill();
    if (_instance == this) _instance = nullptr;
}

bool AutoInclusionDeckUI::IsShown() const { return _canvas && _canvas->Enabled(); }

void AutoInclusionDeckUI::ShowAutoInclusionUI(CardData& newCardData, CardData& oldCardData,
                                              std::function<void()> nextAction) {
    _newCardData = &newCardData;
    _oldCardData = &oldCardData;
    _nextAction = std::move(nextAction);
    const int newPower = PlayerPower(newCardData), oldPower = PlayerPower(oldCardData);
    oldCardRPTxt->SetText(std::to_string(oldPower));
    newCardRPTxt->SetText(std::to_string(newPower));
    // A new power of 120 against an old one of 95 shows as "+25".
    powerDiffTxt->SetText("+" + std::to_string(newPower - oldPower));

    // The buttons outlive an offer, so the old listeners go first; otherwise a second offer would
    // run each answer twice.
    yesBtn->OnClick.Clear();
    noThxBtn->OnClick.Clear();
    yesBtn->OnClick.Add(this, &AutoInclusionDeckUI::OnYes);
    noThxBtn->OnClick.Add(this, &AutoInclusionDeckUI::OnNoThanks);

    // Answers are accepted from the first frame, before the texts have faded in. An early answer
    // kills the opening sequence and animates the cards from wherever they are.
    uiCG->interactable = true;
    if (_canvas) _canvas->SetEnabled(true);
    for (auto [preview, card] : {std::pair{newCard.Get(), &newCardData}, std::pair{oldCard.Get(), &oldCardData}}) {
        preview->GetObject().SetActive(true);
        preview->SetData(card, Upgrades(*card));
        preview->SetGraphic();
    }

    _sequence.Kill();
    _sequence = Tweens::NewSequence();
    // Both cards slide in together and the texts fade in after them, so with the default
    // `showTime` of 0.3 the opening takes 0.6 seconds. `From` gives each slide its off-screen
    // start.
    _sequence.Append(Slide(*newCard, _newCardShowPos, showTime).From(_newCardExtPos))
        .Join(Slide(*oldCard, _oldCardShowPos, showTime).From(_oldCardExtPos))
        .Append(Tweens::Fade(*uiCG, 1, showTime))
        .LinkTo(*this);
}

void AutoInclusionDeckUI::OnYes() {
    // The card pointers are null between offers, so an answer arriving then changes nothing.
    if (!_newCardData || !_oldCardData) return;
    if (TournamentSave* tournaments = CollectionRules::CurrentSections().tournaments)
        tournaments->playerDeck.ReplaceCard(*_oldCardData, *_newCardData);
    // The deck has already changed by now, so killing the animation doesn't undo the swap.
    ReplaceAnimation();
}

void AutoInclusionDeckUI::OnNoThanks() {
    if (_newCardData) RefuseAnimation();
}

void AutoInclusionDeckUI::ReplaceAnimation() {
    _sequence.Kill();
    // Input is shut off before the sequence starts, so that a second answer can't restart it or
    // replace the card again.
    uiCG->interactable = false;
    Transform& card = newCard->GetObject().transform;
    // Moving the pivot shifts the tag while its anchored position stays the same: for a tag 200
    // wide, going from 1 to 0.1 moves it by 180 along its own x axis, and going back hides it
    // again.
    Transform& label = equippedTrans->transform;
    _sequence = Tweens::NewSequence();
    // With the default times the steps last 0.5, 0.25, 0.3, 0.5, 0.3, 0.5 and 0.25, so `Finish`
    // runs after 2.6 seconds.
    _sequence.Append(Slide(*newCard, _oldCardShowPos, cardsAnimTime))
        .Join(Tweens::Scale(card, _cardsStartScale * 1.5f, cardsAnimTime))
        .Join(Tweens::Fade(*uiCG, 0, cardsAnimTime))
        .AppendCallback([this] {
            // The deck card disappears only once the enlarged new card has arrived over it.
            oldCard->GetObject().SetActive(false);
            OnCardReplaced.Raise();
        })
        .Append(Tweens::Scale(card, _cardsStartScale, cardsAnimTime / 2).Ease(Ease::OutBounce))
        .AppendCallback([this] { PlayParticles(); })
        .Append(Tweens::Pivot(label, {0.1f, 0.5f}, showTime))
        .AppendInterval(cardsAnimTime)
        .Append(Tweens::Pivot(label, {1, 0.5f}, showTime))
        .AppendInterval(cardsAnimTime)
        .Append(Slide(*newCard, _newCardExtPos, cardsAnimTime / 2))
        .AppendCallback([this] { Finish(); })
        .LinkTo(*this);
}

void AutoInclusionDeckUI::RefuseAnimation() {
    _sequence.Kill();
    uiCG->interactable = false;
    _sequence = Tweens::NewSequence();
    // The deck is left alone here; both cards leave by the sides they came from in
    // `cardsAnimTime`, and `Finish` runs the follow-up.
    _sequence.Append(Slide(*newCard, _newCardExtPos, cardsAnimTime))
        .Join(Slide(*oldCard, _oldCardExtPos, cardsAnimTime))
        .Join(Tweens::Fade(*uiCG, 0, cardsAnimTime))
        .AppendCallback([this] { Finish(); })
        .LinkTo(*this);
}

void AutoInclusionDeckUI::PlayParticles() {
    if (!particles) return;
    // The effect is drawn in the world, around a card of the world's size: it bursts close in front of the camera,
    // shrunk to look as a card would at the distance at which a card looks as large as the landed preview, so its
    // ring frames the preview whatever stands behind.
    Camera* camera = Camera::Main();
    if (camera && _canvas) {
        // The deck card's preview is already inactive, but its layout still describes the place
        // and size in which the new card has landed.
        const Transform& preview = oldCard->GetObject().transform;
        const float shownHeight = preview.Layout().sizeDelta.y * preview.LocalScale().y / Canvas::ReferenceResolution.y;
        // `shownHeight` is the fraction of the reference height that the preview fills. At a
        // fraction of 0.25 and a field of view of 60 degrees, a card 8.8 high looks that large at
        // 8.8 / (0.25 * 1.155), about 30.5 units away. The burst then goes to distance 8 at scale
        // 8 / 30.5, about 0.26.
        const float matching = CardWorldHeight / (shownHeight * 2 * std::tan(glm::radians(camera->fieldOfView) / 2));
        const float distance = std::min(matching, BurstDistance);
        // Card positions are offsets from the canvas centre, so they are scaled to pixels and
        // added to half the screen. On a 1080 x 1920 screen at scale factor 1, an offset of (250,
        // 200) gives (790, 1160).
        const glm::vec2 screen = glm::vec2(Screen::Size()) / 2.f + _oldCardShowPos * _canvas->ScaleFactor();
        const Ray ray = camera->ScreenPointToRay(screen);
        Transform& burst = particles->GetObject().transform;
        burst.SetPosition(ray.origin + glm::normalize(ray.direction) * distance);
        burst.SetRotation(camera->GetObject().transform.Rotation());
        burst.SetLocalScale(glm::vec3(distance / matching));
    }
    // Without a camera or canvas the burst still plays, at whatever place it last had.
    particles->Restart();
}

void AutoInclusionDeckUI::Finish() {
    // The follow-up runs last because it may open this screen again; resetting or clearing after
    // it would wipe the new offer. `std::exchange` empties `_nextAction` before the call for the
    // same reason, and an empty follow-up is skipped.
    ResetUI();
    _newCardData = _oldCardData = nullptr;
    if (auto next = std::exchange(_nextAction, {})) next();
}

void AutoInclusionDeckUI::ResetUI() {
    for (auto [preview, at] : {std::pair{newCard.Get(), _newCardExtPos}, std::pair{oldCard.Get(), _oldCardExtPos}}) {
        Place(*preview, at);
        preview->GetObject().transform.SetLocalEulerAngles({0, 0, 0});
        preview->GetObject().SetActive(false);
    }
    // Only the new card is ever scaled by an animation, so only its scale needs restoring. The
    // same goes for the tag's pivot, which a killed sequence could leave halfway out.
    newCard->GetObject().transform.SetLocalScale(_cardsStartScale);
    equippedTrans->transform.Layout().pivot = {1, 0.5f};
    uiCG->alpha = 0;
    uiCG->interactable = false;
    if (_canvas) _canvas->SetEnabled(false);
}
