/*
 * Runs the tutorial overlay's appearance: Show brings in the veil and starts the endless loops,
 * SetMessage places the box at a point of the board, and Hide fades the overlay out before
 * switching it off. The tweens are kept in members so that a new Show or Hide can kill those still
 * running. Turning the object off stops the loops through OnDisable, and the next Show starts them
 * again.
 */
#include "battle/tutorial/tournament_battle_tutorial_ui.h"

#include <algorithm>

#include "core/l10n/localized_label.h"
#include "engine/input/input.h"
#include "engine/render/scene_components.h"
#include "engine/scene/object.h"
#include "engine/tweens/tweens.h"
#include "engine/ui/canvas.h"
#include "engine/ui/ui_tweens.h"

namespace TournamentBattle {

namespace {

constexpr float ReferenceWidth = 1080;

}  // namespace

void TournamentBattleTutorialUI::Awake() { _canvasGroup = GetObject().Get<CanvasGroup>(); }

bool TournamentBattleTutorialUI::IsShown() const { return GetObject().ActiveSelf(); }

void TournamentBattleTutorialUI::SetBackdropAlpha(float alpha) {
    if (backdrop) backdrop->properties.SetColor("_BaseColor", glm::vec4(0.09f, 0.047f, 0.235f, alpha));
}

void TournamentBattleTutorialUI::Show() {
    // Clear from its first frame: the veil's own material is white, and the fade sets its colour only from the next.
    SetBackdropAlpha(0);
    if (backdrop) backdrop->GetObject().SetActive(true);
    GetObject().SetActive(true);
    // A Hide still fading must be killed here, or its completion callback would switch off the
    // overlay just shown.
    _fade.Kill();
    if (_canvasGroup) _canvasGroup->alpha = 1;
    _backdropFade.Kill();
    _backdropFade = Tweens::Value(0, backdropAlpha, 0.1f, [this](float alpha) { SetBackdropAlpha(alpha); })
                        .Unscaled()
                        .LinkTo(*this);
    StartLoops();
}

void TournamentBattleTutorialUI::Hide() {
    _fade.Kill();
    _backdropFade.Kill();
    if (!_canvasGroup) {
        GetObject().SetActive(false);
        return;
    }
    const float from = backdropAlpha;
    _backdropFade = Tweens::Value(from, 0, 0.1f, [this](float alpha) { SetBackdropAlpha(alpha); }).Unscaled();
    // The objects stay active until the fade completes, so IsShown remains true for those 0.1
    // seconds.
    _fade = Tweens::Fade(*_canvasGroup, 0, 0.1f).Unscaled().OnComplete([this] {
        GetObject().SetActive(false);
        if (backdrop) backdrop->GetObject().SetActive(false);
    });
}

void TournamentBattleTutorialUI::SetMessage(const LocalizedString& text, glm::vec3 world, glm::vec2 offset,
                                            bool showArrow) {
    if (messageText) messageText->SetText(text);
    if (messageBox)
        if (const Camera* camera = Camera::Main()) {
            const glm::vec3 at = camera->WorldToScreenPoint({world.x + offset.x, world.y, world.z + offset.y});
            // The box keeps whole on the screen, however close to an edge its card lies.
            const float half = messageBox->transform.Layout().sizeDelta.x / 2 * Screen::Size().x / ReferenceWidth;
            // A box 860 wide on a screen of 1440 pixels gives a half of 860 / 2 * 1440 / 1080,
            // about 573, so x is held between 573 and 867. The box must stay narrower than 1080,
            // as std::clamp needs its lower bound not above the upper.
            const float x = std::clamp(at.x, half, static_cast<float>(Screen::Size().x) - half);
            messageBox->transform.SetPosition({x, at.y, 0});
            // The arrow under it still points at the card when the box is held off the edge.
            if (downArrowImage) {
                // Read after the box has moved, since the arrow hangs under it; only x is then
                // changed, back to the card's own: 100 for a card at 100 whose box was held at
                // 573.
                glm::vec3 arrow = downArrowImage->transform.Position();
                arrow.x = at.x;
                downArrowImage->transform.SetPosition(arrow);
            }
        }
    if (downArrowImage) downArrowImage->SetActive(showArrow);
}

void TournamentBattleTutorialUI::SetTapToContinueVisible(bool visible) {
    if (tapToContinueText) tapToContinueText->SetActive(visible);
}

void TournamentBattleTutorialUI::StartLoops() {
    KillLoops();
    if (tapToContinueText) {
        Transform& pulse = tapToContinueText->transform;
        pulse.SetLocalScale(glm::vec3(1));
        _tapToContinueSequence =
            Tweens::Scale(pulse, 1.2f, 1.5f).Ease(Ease::InOutSine).Loops(-1, LoopType::Yoyo).Unscaled();
    }
    if (downArrowImage) {
        Transform& arrow = downArrowImage->transform;
        glm::vec3 rest = arrow.LocalPosition();
        // Only the height is reset; x keeps the shift that SetMessage may have given it.
        rest.y = 0;
        arrow.SetLocalPosition(rest);
        Sequence bob = Tweens::NewSequence();
        bob.Append(Tweens::LocalMoveY(arrow, -10, 0.5f).Ease(Ease::InSine))
            .Append(Tweens::LocalMoveY(arrow, 0, 0.35f).Ease(Ease::InOutSine));
        bob.Loops(-1).Unscaled();
        _downArrowSequence = bob;
    }
}

void TournamentBattleTutorialUI::KillLoops() {
    _tapToContinueSequence.Kill();
    _downArrowSequence.Kill();
}

void TournamentBattleTutorialUI::OnDisable() { KillLoops(); }

}  // namespace TournamentBattle
