/*
 * Builds the popup as one object tree under its own canvas: a dim layer, the panel with its
 * ribbon, stars and message, and two buttons. `AppRating` goes on the root last and receives the
 * canvas, panel and buttons, from where it runs the popup by itself. Texts come from the
 * "Collections" table through localised labels.
 */
#include "liveops/rating/app_rating_view.h"

#include "core/l10n/localized_label.h"
#include "engine/scene/object.h"
#include "engine/scene/scene.h"
#include "engine/ui/canvas.h"
#include "engine/ui/controls.h"
#include "engine/ui/label.h"
#include "liveops/rating/app_rating.h"
#include "ui/kit/anchor.h"
#include "ui/kit/buttons.h"
#include "ui/kit/icons.h"
#include "ui/kit/layers.h"
#include "ui/kit/panels.h"
#include "ui/kit/text.h"
#include "ui/kit/theme.h"

namespace {

// Attaches the text to the first label found in the holder's children; a holder without a label is
// left as it is.
void Localise(Object& holder, const char* key) {
    if (Label* label = holder.GetInChildren<Label>(true))
        label->GetObject().Add<LocalizedLabel>().SetText(LocalizedString("Collections", key));
}

}  // namespace

void BuildAppRatingPopup(Scene& scene) {
    using namespace Kit;
    Object& root = scene.CreateObject("App Rating");
    auto& canvas = root.Add<Canvas>();
    // Above the tutorial's hand too: the question interrupts whatever the hand was showing.
    canvas.sortingOrder = CanvasOrder::Popups + 60;
    Kit::Fill(root, "Dim", Theme::Dim, Anchor::Stretch, {0, 0});
    Object& popup = Panel(root, "Rating Popup", Anchor::Centre, {900, 760});
    Localise(Ribbon(popup, ""), "rating-title");
    // The five stars sit 120 apart at x = -240, -120, 0, 120 and 240, so the third is on the
    // panel's centre line.
    for (int i = 0; i < 5; ++i) IconImage(popup, Icon::Star, Anchor::Top, 110, {-240.f + i * 120.f, -130});
    Label& message = BodyText(popup, "Message", "", Theme::Text::Body, Anchor::Centre, {760, 220}, {0, 20});
    message.GetObject().Add<LocalizedLabel>().SetText(LocalizedString("Collections", "rating-message"));
    // A caption of one space makes the label that the string table fills.
    Button& rate = MakeButton(popup, "RateButton", {.colour = ButtonColour::Confirm, .label = " ", .size = {440, 150}},
                              Anchor::Bottom, {170, 70});
    Localise(rate.GetObject(), "rating-yes");
    Button& later =
        MakeButton(popup, "LaterButton", {.colour = ButtonColour::Utility, .label = " ", .size = {300, 130}},
                   Anchor::Bottom, {-250, 80});
    Localise(later.GetObject(), "rating-no");

    auto& rating = root.Add<AppRating>();
    // `AppRating::Awake` looks at these references once, to hide the canvas and hook the buttons,
    // so they must be set before it runs.
    rating.canvas = &canvas;
    // The whole panel grows in, its rim with it.
    rating.popup = popup.Parent();
    rating.confirmBtn = &rate;
    rating.noBtn = &later;
}
