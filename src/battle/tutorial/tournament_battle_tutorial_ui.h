#pragma once

#include <glm/glm.hpp>
#include <string>

#include "engine/scene/component.h"
#include "engine/scene/ref.h"
#include "engine/tweens/tween.h"

class Camera;
class CanvasGroup;
class Image;
class Label;
class LocalizedLabel;
class MeshRenderer;
class Object;
class LocalizedString;

namespace TournamentBattle {

/// The tutorial's overlay: a dark veil over the board, the camera that draws highlighted cards above it, and the
/// message box with its down arrow and its pulsing "tap to continue". Its animations run on unscaled time, so they
/// go on while a step stops the game's time.
class TournamentBattleTutorialUI : public Component {
public:
    /// Draws the highlight layer over the veil, from the main camera's place.
    Ref<Camera> renderTextureCamera;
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
    void LateUpdate() override;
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
