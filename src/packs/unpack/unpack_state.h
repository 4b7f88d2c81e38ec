#pragma once

#include "core/states/game_state.h"
#include "engine/animation/animator_component.h"
#include "engine/animation/curve.h"
#include "engine/events/event.h"
#include "engine/scene/ref.h"
#include "engine/tweens/tween.h"

class CardPackGraphic;
class ParticleEmitter;
class MeshRenderer;
class UnpackCardSpawner;

/// The pack-opening state: shows the collection's current pack, lets the player tear it open by dragging to the
/// right (the wrapper follows the finger and springs back on release), shows the pack's experience and drops its
/// cards in front of the camera through the spawner; the extra-card and card reveal games take over from there. A
/// scene singleton (`Instance`) that only reads the save: the pack was decided and stored before the state is
/// entered, so a restart at any moment reopens the same pack. The state is left only by the post-pack flow.
///
/// The pack is set up in `Init` when `SetupPackInstantly` is set (a resume, a gift, a promo-box item: no flight from
/// the shelf), else in `Enter`, once the camera has arrived with the flying pack; `Enter` clears the flag. With no
/// stored pack it sets the phase to `Home` and enters the shop, once.
class UnpackState : public GameState, public AnimationEventReceiver {
public:
    static inline Event<> OnPackOpening;
    static inline Event<> OnPackOpened;
    static inline Event<> OnPackGoesAway;
    /// Set by whoever opens a pack without the shop's flight; cleared by `Enter`.
    static inline bool SetupPackInstantly = false;
    /// The tear progress between two `OnPackOpening`.
    static constexpr float UpdateDelay = 0.05f;

    /// Horizontal drag, as a share of the screen width, that takes the tear from 0 to 1.
    float deltaXToOpen = 0.25f;
    /// Tear progress above which the pack counts as opened.
    float openAnimationTime = 0.5f;
    Ref<UnpackCardSpawner> spawner;
    /// Around a pack that holds a new hit, with the darkening behind it.
    Ref<ParticleEmitter> glowVFX;
    Ref<MeshRenderer> darkBackground;
    /// The darkening's alpha over the tear progress.
    Curve darkBackgroundCurve;

    ~UnpackState() override { Release(); }
    static UnpackState* Instance() { return _instance; }
    /// The experience of the pack being opened, added to the level when the reveal ends.
    static int ExperienceObtained() { return _experienceObtained; }
    /// The pointer position with both coordinates divided by the screen width.
    static glm::vec2 GetNormalizedMousePosition();

    void Init() override;
    void Enter() override;
    void Dispose() override;
    /// Hides the pack model.
    void Reset();
    /// The "Unpack" clip's event: the cards leave the pack.
    void DropCardsAnimationEvent();
    void OnAnimationEvent(std::string_view name) override;

    float TearProgress() const { return _animTime; }
    bool Opened() const { return _opened; }
    bool ContainsHitCard() const { return _containsHitCard; }
    CardPackGraphic* PackModel() const { return _graphic.Get(); }

protected:
    void Awake() override;
    void Update() override;
    void OnDestroy() override { Release(); }

private:
    bool Setup();
    void PrepareCardFaces();
    void RedirectHome();
    void StartIdleRotation();
    void ReadTear();
    void SetTear(float progress, bool raiseOpening);
    void Open();
    void AddExperience();
    void UpdateGlow();
    void SetDarkness(float alpha);
    void OnCardsArrived();
    void OnRevealCompleted();
    void Release();

    static inline UnpackState* _instance = nullptr;
    static inline int _experienceObtained = 0;

    float _startingX = 0;
    float _animTime = 0;
    bool _opened = false;
    bool _containsHitCard = false;
    bool _redirectOnEnter = false;
    float _lastUpdate = 0;
    glm::vec4 _backgroundColor{0, 0, 0, 1};
    Tween _tween;
    Tween _cardIdleRotationTween;
    Tween _darkFade;
    Ref<AnimatorComponent> _animator;
    Ref<CardPackGraphic> _graphic;
};
