#pragma once

#include <functional>
#include <string>

#include "engine/localisation/localized_string.h"
#include "engine/scene/component.h"
#include "engine/scene/ref.h"
#include "engine/tweens/tween.h"

class Canvas;
class CanvasGroup;
class Label;
class LocalizedLabel;
class Object;

namespace UI {

/// The level-completed screen that `ProgressionManager::FinishGame` shows: the level message, the Money the level
/// paid and, unless it was lost, confetti; and for normal levels the continue and play-again buttons. Hidden (alpha 0,
/// canvas off) from creation. Continue returns to the home shop; play again enters the game that is due (or an
/// unfinished daily task's game), never a challenge. A scene singleton.
class EndGameUI : public Component {
public:
    /// The game of an unfinished daily mini-game task started from the tasks panel; empty when none.
    static inline std::function<std::string()> ongoingTaskGame;

    Ref<LocalizedLabel> messageTxt;
    Ref<Label> moneyRewardText;
    Ref<Object> particles;
    Ref<Object> buttonsContainer;
    Ref<Object> panel;
    LocalizedString levelCompletedString{"MiniGames", "level-completed"};

    ~EndGameUI() override { Release(); }
    static EndGameUI* Instance() { return _instance; }

    bool Visible() const;
    void ShowUI();
    void HideUI();
    void ShowButtons();
    void HideDelayed();
    void OnContinueButtonClicked();
    void OnPlayAgainButtonClicked();

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void Release() {
        if (_instance == this) _instance = nullptr;
    }

    static inline EndGameUI* _instance = nullptr;
    CanvasGroup* _canvasGroup = nullptr;
    Canvas* _canvas = nullptr;
    Tween _fade;
};

}  // namespace UI
