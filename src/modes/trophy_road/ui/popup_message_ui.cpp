/*
 * Plays the banner as a single tween sequence: rise and fade-in together, a pause for reading, the
 * middle callback, then fade-out and deactivation. Awake stores the resting height that Show
 * starts below and returns to, so it has to run before the first Show. Whether a message is
 * showing is kept nowhere but in the banner object's active flag, which the last step clears.
 */
#include "modes/trophy_road/ui/popup_message_ui.h"

#include "core/l10n/localized_label.h"
#include "core/l10n/variable_string.h"
#include "engine/scene/object.h"
#include "engine/tweens/tweens.h"
#include "engine/ui/canvas.h"
#include "engine/ui/ui_tweens.h"
#include "ui/tab_bar/tab_bar.h"

namespace TrophyRoad::UI {

namespace {

// Where the banner rises from, below its resting place.
constexpr float RiseDistance = 500;

bool BattleTabSelected() {
    return TabBarTool::TabBar::Exists() &&
           TabBarTool::TabBar::Instance().SelectedTab() == TabBarTool::Tab::BattleSelector;
}

}  // namespace

void PopupMessageUI::Awake() {
    _messagePosition = canvasGroup->GetObject().transform.LocalPosition().y;
    canvasGroup->GetObject().SetActive(false);
}

bool PopupMessageUI::IsShowing() const { return canvasGroup->GetObject().ActiveSelf(); }

void PopupMessageUI::Show(const VariableString& message, std::function<void()> middleCallback) {
    // Stopped first, since the old sequence's fade and final deactivation would otherwise act on
    // the new message.
    _sequence.Kill();
    if (text) text->SetText(message);
    Object& banner = canvasGroup->GetObject();
    banner.SetActive(true);
    glm::vec3 position = banner.transform.LocalPosition();
    position.y = _messagePosition - RiseDistance;
    banner.transform.SetLocalPosition(position);
    canvasGroup->alpha = 0;
    _sequence = Tweens::NewSequence();
    _sequence.Append(Tweens::LocalMoveY(banner.transform, _messagePosition, animationTime).Ease(Ease::InOutSine))
        .Join(Tweens::Fade(*canvasGroup, 1, animationTime))
        .AppendInterval(messageReadTime)
        .AppendCallback([middle = std::move(middleCallback)] {
            // The tab is tested after the reading time, not when Show is called; the fade-out
            // follows either way.
            if (middle && BattleTabSelected()) middle();
        })
        .Append(Tweens::Fade(*canvasGroup, 0, animationTime * 0.8f))
        .AppendCallback([this] { canvasGroup->GetObject().SetActive(false); });
}

}  // namespace TrophyRoad::UI
