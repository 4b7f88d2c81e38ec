#pragma once

#include <glm/glm.hpp>
#include <string>

#include "engine/scene/component.h"
#include "engine/scene/ref.h"
#include "engine/tweens/tween.h"

class CanvasGroup;
class Image;
class Label;
class LocalizedLabel;
class MeshRenderer;
class Object;
class LocalizedString;

namespace TournamentBattle {

/// The tutorial's overlay: a dark veil laid just over the cloth, through which highlighted cards rise, and the
/// message box with its down arrow and its pulsing "tap to continue". The veil writes depth, so the words printed on
/// the cards beneath it stay beneath it too. Its animations run on unscaled time, so they go on while a step stops
/// the game's time.
class TournamentBattleTutorialUI : public Component {
public:
    Ref<MeshRenderer> backdrop;
    Ref<Object> messageBox;
    Ref<Object> downArrowImage;
    Ref<LocalizedLabel> messageText;
    Ref<Object> tapToContinueText;
    float backdropAlpha = 0.95f;

    bool IsShown() const;
    void Show();
    void Hide();
    /// Shows the text in the box, placed at the screen point of `world` moved by `offset` in world x and z.
    void SetMessage(const LocalizedString& text, glm::vec3 world, glm::vec2 offset, bool showArrow);
    void SetTapToContinueVisible(bool visible);

protected:
    void Awake() override;
    void OnDisable() override;

private:
    void SetBackdropAlpha(float alpha);
    void StartLoops();
    void KillLoops();

    Ref<CanvasGroup> _canvasGroup;
    Tween _fade, _backdropFade;
    Tween _tapToContinueSequence, _downArrowSequence;
};

}  // namespace TournamentBattle
