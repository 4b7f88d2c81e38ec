#pragma once

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include "engine/localisation/localized_string.h"
#include "engine/scene/component.h"
#include "engine/scene/ref.h"
#include "engine/tweens/tween.h"

class Canvas;
class CanvasGroup;
class CardPackData;
class CardPackGraphic;
class Image;
class LocalizedLabel;
class Object;

/// A pack in front of the camera: as a gift (the album's page reward) with a dimmed backdrop, a title and an open
/// button; or as the preview that floats beside the next-pack offer. The pack model pops in and wobbles about 1°
/// until the overlay closes. It places itself in front of whatever camera draws the scene, whatever the state.
///
/// The gifted pack's contents are written as the current pack by the caller, before `GivePackReward`; the open
/// button only enters the pack opening. A scene singleton (`Instance`); inactive, with its canvas off, when created.
class PackRewardUI : public Component {
public:
    /// Placed in front of the camera, facing it; holds the pack model and, behind it, the world canvas of the
    /// backdrop, which the pack stands in front of.
    Ref<Object> parent;
    /// The screen canvas of the title and the open button, above and below the pack.
    Ref<Canvas> overlayCanvas;
    Ref<Image> background;
    Ref<LocalizedLabel> titleText;
    Ref<CanvasGroup> openButton;
    /// The animated holder of the pack model.
    Ref<Object> movingTransform;
    Ref<CardPackGraphic> packGraphic;
    /// The album's model, which this overlay never shows.
    Ref<Object> binderGraphic;

    ~PackRewardUI() override { Release(); }
    static PackRewardUI* Instance() { return _instance; }
    static bool IsActive();

    void GivePackReward(CardPackData& pack, const LocalizedString& title);
    void ShowPreviewPack(CardPackData& pack);
    void CloseUI();
    void OnOpenButtonClicked();

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void ShowPackModel(CardPackData& pack);
    void SetCanvasesEnabled(bool enabled);
    void PlaceInFront(float lift);
    void ResetUI();
    void PlayShowAnimation();
    void StartIdleRotation();
    void KillTweens();
    void Release();

    static inline PackRewardUI* _instance = nullptr;

    Canvas* _canvas = nullptr;
    glm::vec4 _backgroundColor{0, 0, 0, 1};
    glm::vec3 _movingTransformScale{1};
    Tween _packIdleRotationTween;
    Sequence _uiPunchSequence;
    Sequence _showSequence;
};
