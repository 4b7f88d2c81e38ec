/*
 * Builds the overlay's objects and hands `TransitionUI` references to the parts it animates. The
 * canvas group goes on before the component, whose `Awake` requires it. The fade layer and the
 * logo are separate objects, so that each kind of transition can switch on just its own.
 */
#include "ui/transitions/transition_ui_view.h"

#include "engine/scene/object.h"
#include "engine/ui/canvas.h"
#include "engine/ui/graphic.h"
#include "engine/ui/label.h"
#include "ui/kit/icons.h"
#include "ui/kit/layers.h"
#include "ui/kit/text.h"
#include "ui/kit/theme.h"
#include "ui/transitions/transition_ui.h"

namespace {

constexpr float BandHeight = 300, HalfWidth = 700;

// Everything the banner shows hangs from `Logo`, so one switch turns it on or off. The pieces sit
// in `LogoContainer`, which takes the punch and so scales them together.
void BuildLogo(Object& overlay, TransitionUI& transition) {
    Object& logo = Kit::Rect(overlay, "Logo", Anchor::Stretch, {0, 0});
    transition.logoAnimationUI = &logo;
    Object& container = Kit::Rect(logo, "LogoContainer", Anchor::StretchMiddle, {0, BandHeight});
    transition.logoContainer = &container;
    // Built opaque; `LogoInPart` makes it transparent before each entrance and fades it in once
    // the halves have met.
    Image& band = Kit::Fill(container, "TextBg", Kit::Theme::White, Anchor::Stretch, {0, -60});
    transition.textBg = &band;
    // Two ribbon halves meet in the middle, each carrying half of the name.
    for (const float side : {-1.f, 1.f}) {
        Image& half = Kit::Fill(container, side < 0 ? "Left" : "Right", Kit::Theme::Ribbon, Anchor::Centre,
                                {HalfWidth, BandHeight - 100}, {side * HalfWidth * 0.5f, 0});
        Kit::Fill(half.GetObject(), "Shade", Kit::Theme::RibbonShade, Anchor::StretchBottom, {0, 24});
        // Each half carries its half of the name against the seam, so the two read as one word when they meet.
        Label& name = Kit::DisplayText(half.GetObject(), "Name", side < 0 ? "Foil" : "bound", Kit::Theme::Text::Hero,
                                       side < 0 ? Anchor::Right : Anchor::Left, {HalfWidth * 0.6f, 160}, {0, 4});
        Label::Style style = name.GetStyle();
        style.horizontal = side < 0 ? HorizontalAlignment::Right : HorizontalAlignment::Left;
        name.SetStyle(style);
        // An empty marker whose position `LogoInPart` copies to the half, so both use the same
        // centre anchor. It lies at 350 + 1100 = 1450 to its side; with the pivot on the inner
        // edge, the left half starts out covering -2150 to -1450.
        Object& start = Kit::Rect(container, side < 0 ? "LeftStart" : "RightStart", Anchor::Centre, {1, 1},
                                  {side * (HalfWidth * 0.5f + 1100), 0});
        (side < 0 ? transition.leftTrans : transition.rightTrans) = &half.GetObject();
        (side < 0 ? transition.leftStartPos : transition.rightStartPos) = &start;
        // Replaces the offset of 350 given at creation. With the pivot on the inner edge, {0, 0}
        // sets the halves edge to edge at the centre: the left covers -700 to 0 and the right 0 to
        // 700. The slide ends here.
        half.GetObject().transform.Layout().anchoredPosition = {0, 0};
        half.GetObject().transform.Layout().pivot = {side < 0 ? 1.f : 0.f, 0.5f};
    }
    Image& ray = Kit::Fill(container, "HaloRay", Kit::Theme::Hex(0xFFFFFF, 0.45f), Anchor::StretchCentre, {120, -80});
    ray.GetObject().transform.SetLocalEulerAngles({0, 0, -18});
    // The tween moves only the ray's anchored position, so the tilt set above holds through the
    // sweep.
    transition.haloRayTrans = &ray.GetObject();
    Kit::IconImage(container, Kit::Icon::Star, Anchor::Top, 150, {0, 90});
}

}  // namespace

TransitionUI& BuildTransitionOverlay(Object& parent) {
    Object& overlay = Kit::Rect(parent, "TransitionUI", Anchor::Stretch, {0, 0});
    auto& canvas = overlay.Add<Canvas>();
    canvas.overrideSorting = true;
    canvas.sortingOrder = Kit::CanvasOrder::Transitions;
    overlay.Add<CanvasGroup>();
    auto& transition = overlay.Add<TransitionUI>();
    // Wider than any screen, so no edge shows; it catches every touch while the overlay is up.
    Image& background = Kit::Fill(overlay, "Background", Kit::Theme::Backdrop, Anchor::Stretch, {400, 400});
    background.raycastTarget = true;
    // Transitions switch the fade layer and the logo but not this image, so it is present under
    // both.
    transition.backgroundImg = &background;
    Object& fade = Kit::Rect(overlay, "Fade", Anchor::Stretch, {400, 400});
    auto& colour = fade.Add<Image>();
    colour.raycastTarget = true;
    transition.fadeAnimationUI = &fade;
    // No colour is set here because `FadeInOut` sets one on every call.
    transition.fadeImage = &colour;
    BuildLogo(overlay, transition);
    return transition;
}
