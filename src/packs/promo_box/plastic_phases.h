#pragma once

#include "engine/events/event.h"
#include "engine/tweens/tween.h"
#include "packs/promo_box/promo_box_phase.h"

class PromoBox;

/// What the two plastic phases share: a horizontal drag scrubs the box's current clip through "OpenTime", a release
/// springs back, and progress past the box's `OpenAnimationTime` plays the rest by itself, then `Completed` runs.
/// `OnBoxOpening` is raised at every 0.05 of progress, while dragging and while finishing.
class PlasticPhase : public PromoBoxPhase {
public:
    static constexpr float UpdateDelay = 0.05f;
    static constexpr const char* OpenTime = "OpenTime";

    explicit PlasticPhase(PromoBoxState& context);
    void Update() override;
    void OnExit() override;

    /// Pointer x over the screen width.
    static float GetNormalizedMouseX();
    float Progress() const { return _animTime; }
    bool Opened() const { return _opened; }

protected:
    /// Progress the drag starts from (and springs back to).
    virtual float Base() const { return 0; }
    /// Progress the pointer's offset from the press gives, before clamping; the sign picks the direction.
    virtual float DragOffset(float pointerX) const = 0;
    /// Whether the drag may be read yet.
    virtual bool Interactive() { return true; }
    virtual void Completed() = 0;
    virtual Event<>& Opening() = 0;

    void Restart(const char* clip);
    void Write(float progress);

    PromoBox& _promoBox;
    float _animTime = 0;
    float _startX = 0;
    float _lastUpdate = 0;
    bool _opened = false;
    Tween _tween;

private:
    void Press();
    void Hold();
    void Release();
    void Finish();
    void Step();
};

/// Cutting the plastic: a drag to the right.
class CutPlasticPhase final : public PlasticPhase {
public:
    static inline Event<> OnBoxOpening;

    using PlasticPhase::PlasticPhase;
    std::string Name() const override { return "CutPlasticPhase"; }
    void OnEnter() override;

private:
    float DragOffset(float pointerX) const override;
    void Completed() override;
    Event<>& Opening() override { return OnBoxOpening; }
};

/// Pulling the plastic off: the clip plays its first `_startInteraction` by itself, then a drag to the left.
class RemovePlasticPhase final : public PlasticPhase {
public:
    static inline Event<> OnBoxOpening;

    using PlasticPhase::PlasticPhase;
    std::string Name() const override { return "RemovePlasticPhase"; }
    void OnEnter() override;

    float AnimationTime() const { return _animationTime; }

private:
    float Base() const override { return _animationTime; }
    float DragOffset(float pointerX) const override;
    bool Interactive() override;
    void Completed() override;
    Event<>& Opening() override { return OnBoxOpening; }

    float _startInteraction = 0.22f;
    float _animationTime = 0;
};
