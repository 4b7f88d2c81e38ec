#pragma once

#include <functional>
#include <optional>
#include <vector>

#include <glm/glm.hpp>

#include "engine/events/event.h"
#include "engine/scene/component.h"
#include "engine/scene/ref.h"
#include "engine/tweens/tween.h"

class CanvasGroup;
class Image;
class Object;
class Sprite;

/// The full-screen transition overlay: hides a change of screen behind a colour fade or the logo banner (two halves
/// that slide together, a punch, a light ray) and runs the caller's middle callback while the screen is covered.
/// While it shows, it swallows every touch. A new transition replaces the running one at once: the running
/// sequence is killed, so a middle callback it had not reached never runs. A scene singleton; a second copy
/// destroys its own object. Calls made while there is none run their middle callback at once.
class TransitionUI : public Component {
public:
    /// The halves of the logo have met.
    static inline Event<> OnLogoShown;

    bool backgroundChanger = false;
    float fadeIn = 0.5f, fadeOut = 0.5f;
    Ref<Object> fadeAnimationUI;
    Ref<Image> fadeImage;
    float textShowTime = 0.5f, intervalTime = 1, punchTime = 0.25f, punchForce = 0.5f, holoRayTime = 0.6f;
    Ref<Object> logoAnimationUI;
    Ref<Object> leftTrans, rightTrans;
    Ref<Image> textBg;
    Ref<Object> leftStartPos, rightStartPos;
    Ref<Object> logoContainer;
    Ref<Object> haloRayTrans;
    std::vector<const Sprite*> backgrounds;
    Ref<Image> backgroundImg;

    ~TransitionUI() override { Release(); }

    /// Fades to `colour` (opaque black when none), runs `middleCallback`, and fades back.
    static void FadeInOut(std::function<void()> middleCallback, std::optional<glm::vec4> colour = std::nullopt);
    /// Covers the screen with the logo and leaves it there.
    static void LogoIn();
    /// Holds the logo for `textShowTime`, then lifts it.
    static void LogoOut();
    /// Covers the screen with the logo, runs `middleCallback`, and lifts it.
    static void LogoInOut(std::function<void()> middleCallback);
    /// Whether the overlay is on screen.
    static bool IsInTransition();

protected:
    void Awake() override;
    void OnDestroy() override { Release(); }

private:
    void Release();
    void InitializeTransition();
    Sequence LogoInPart();
    Sequence LogoOutPart();

    static inline TransitionUI* _instance = nullptr;

    Ref<CanvasGroup> _canvasGroup;
    Sequence _sequence;
    size_t idx = 0;
};
