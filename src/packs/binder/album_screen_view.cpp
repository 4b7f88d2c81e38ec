/*
 * Builds the binder screen's interface and its celebration effects out of kit parts, and wires the
 * pieces into the components that run them. One entry function makes the canvas, adds the screen's
 * controller, then calls a helper for each part; the helpers store pointers to what they made in
 * the controller, the page bar or the tutorial. Flat parts go under the canvas, while the
 * confetti, the set's banner and the fireworks hang from an object the caller passes in, so they
 * stand in the 3D scene. Nothing here reacts to play: the code lays things out, sets their
 * starting state and hands back the pointers.
 */
#include <cmath>
#include <string>

#include "core/l10n/localized_label.h"
#include "engine/localisation/localized_string.h"
#include "engine/particles/particle_component.h"
#include "engine/particles/particle_drawing.h"
#include "engine/particles/particle_presets.h"
#include "engine/scene/object.h"
#include "engine/scene/scene.h"
#include "engine/ui/canvas.h"
#include "engine/ui/controls.h"
#include "engine/ui/graphic.h"
#include "engine/ui/label.h"
#include "engine/ui/layout.h"
#include "engine/ui/rect_object.h"
#include "engine/ui/sprite.h"
#include "packs/binder/binder_progress_bar_ui.h"
#include "packs/binder/binder_tutorial.h"
#include "packs/binder/binder_ui.h"
#include "packs/binder/binder_views.h"
#include "ui/kit/anchor.h"
#include "ui/kit/buttons.h"
#include "ui/kit/icons.h"
#include "ui/kit/layers.h"
#include "ui/kit/panels.h"
#include "ui/kit/text.h"
#include "ui/kit/theme.h"

namespace BinderViews {

namespace {

using namespace Kit;
using Theme::Hex;

/// Where the page's title strip and bar strip fall on the reference canvas while the binder rests open.
constexpr glm::vec2 TitleAt{370, 790};
constexpr glm::vec2 BarAt{30, -525};
// Scale from canvas units to scene units for the banner: its 1000 by 300 rect comes out 20 by 6 in
// the celebration's space.
constexpr float WorldCanvasUnits = 0.02f;

// Adds a new component at each call, so call it once per label. The entry is looked up in the
// "General" table.
LocalizedLabel& Localised(Label& label, const char* entry) {
    auto& localized = label.GetObject().Add<LocalizedLabel>();
    localized.SetText(LocalizedString("General", entry));
    return localized;
}

/// The page bar: its title pill above the sleeves, and under them the fill, its count, and the gift a full page
/// gives (or the tick once it has).
BinderProgressBarUI& PageBar(Object& screen) {
    Object& root = Kit::Rect(screen, "Page Bar", Anchor::Stretch, {0, 0});
    auto& bar = root.Add<BinderProgressBarUI>();

    Object& pill = SpriteImage(root, "Title Pill", "well", Anchor::Centre, {250, 76}, TitleAt).GetObject();
    Label& title = BodyText(pill, "Page Title", "", Theme::Text::Caption, Anchor::Centre, {240, 70});
    title.color = Theme::WoodShade;
    // No entry is set here: the bar gets both this label and the default page string, and the
    // wording is put together from them later.
    bar.pageText = &title.GetObject().Add<LocalizedLabel>();
    bar.defaultPageString = LocalizedString("General", "album-page");

    Object& strip = Kit::Rect(root, "Bar Strip", Anchor::Centre, {860, 150}, BarAt);
    Label& caption = BodyText(strip, "Caption", "", Theme::Text::Caption, Anchor::TopLeft, {500, 50}, {20, 0});
    caption.color = Theme::WoodShade;
    Localised(caption, "album-progress");

    Image& track = SpriteImage(strip, "Progress", "track", Anchor::BottomLeft, {700, 72}, {0, 10});
    // Inset by 8 units on each side, so the 700 by 72 track leaves a 684 by 56 area and its rim
    // stays visible round the fill.
    Object& area = Kit::Rect(track.GetObject(), "FillArea", Anchor::Stretch, {-16, -16});
    Image& fill = SpriteImage(area, "Fill", "bar_fill_green", Anchor::StretchLeft, {0, 0});
    // With the pivot on the left edge, a change of width moves only the right end, so the bar
    // grows from left to right.
    fill.GetObject().transform.Layout().pivot = {0, 0.5f};
    // Made after the green fill and stretched over the whole area, so it covers the green whenever
    // it is shown.
    Image& full = SpriteImage(area, "Full", "bar_fill_gold", Anchor::Stretch, {0, 0});
    auto& slider = track.GetObject().Add<Slider>();
    slider.fill = &fill.GetObject();
    // The slider only displays progress; the player must not be able to drag it.
    slider.SetInteractable(false);
    bar.progressBar = &slider;
    bar.barFillFull = &full.GetObject();
    bar.barText = &DisplayText(track.GetObject(), "Count", "0/9", Theme::Text::Counter, Anchor::Centre, {300, 72});

    Object& gift = IconImage(strip, Icon::Gift, Anchor::BottomRight, 120, {-10, 0}).GetObject();
    bar.packTr = &gift;
    // Made as a star for the kit's size and placing, then given the tick's picture. It shares the
    // gift's spot exactly, so one can take the other's place.
    Image& tick = IconImage(strip, Icon::Star, Anchor::BottomRight, 120, {-10, 0});
    tick.sprite = Sprite::Load("images/binder/tick");
    // At scale zero the tick is present but unseen until something scales it up.
    tick.GetObject().transform.SetLocalScale(glm::vec3(0));
    bar.checkTr = &tick.GetObject();
    return bar;
}

BinderTutorial& Hint(Object& screen) {
    auto& tutorial = screen.Add<BinderTutorial>();
    // Between the binder's foot and the banner, on every shape of screen.
    Label& text = DisplayText(screen, "Sleeve Hint", "", Theme::Text::Title, Anchor::Bottom, {1000, 140}, {0, 350});
    Localised(text, "album-hint");
    // The hint starts fully transparent, and its own group lets it fade without touching the rest
    // of the screen.
    text.GetObject().Add<CanvasGroup>().alpha = 0;
    tutorial.tutorialText = &text;
    return tutorial;
}

// Takes the settings by value, so the start and loop flags set here leave the caller's preset as
// it was. The position is local to the parent.
ParticleEmitter& Burst(Object& parent, std::string name, ParticleSettings settings, glm::vec3 at, bool loop) {
    Object& holder = parent.AddChild(std::move(name));
    holder.transform.SetLocalPosition(at);
    settings.playOnAwake = true;
    settings.looping = loop;
    // Each spot seeds its own particles from where it stands.
    auto& emitter = holder.Add<ParticleEmitter>(settings, 31 + static_cast<std::uint64_t>(std::abs(at.x) * 10));
    return emitter;
}

/// The set's moment: confetti and a banner naming the set in front of the binder.
Object& NewSetParticle(Object& celebration, BinderUI& ui) {
    Object& root = celebration.AddChild("New Set Particle");
    auto& confetti = Burst(root, "Confetti", ParticlePresets::Confetti(), {0, -6, 0}, false);
    confetti.texture = ParticleArt::Confetti();
    Object& canvas = root.AddChild("Banner");
    canvas.Add<Canvas>().mode = Canvas::Mode::World;
    canvas.transform.MakeRect().sizeDelta = {1000, 300};
    canvas.transform.SetLocalPosition({0, 8, 0});
    canvas.transform.SetLocalScale(glm::vec3(WorldCanvasUnits));
    Object& ribbon = SpriteImage(canvas, "Ribbon", "ribbon", Anchor::Centre, {980, 220}).GetObject();
    Label& text = DisplayText(ribbon, "Set Completed", "", Theme::Text::Title, Anchor::Centre, {860, 180}, {0, 10});
    // The banner's text stays blank here; the controller receives the label and the string to fill
    // it with, which is why this helper needs the controller to exist already.
    ui.setCompletedText = &text.GetObject().Add<LocalizedLabel>();
    ui.setCompletedString = LocalizedString("General", "album-set-completed");
    return root;
}

Object& Fireworks(Object& celebration) {
    Object& root = celebration.AddChild("Fireworks");
    const glm::vec3 spots[] = {{-7, 10, 0}, {6, 13, 2}, {-4, -2, 1}, {7, 2, 0}, {0, 17, 3}};
    for (const glm::vec3& at : spots) {
        ParticleSettings burst = ParticlePresets::SparkleRing();
        // The length varies with the spot, so the looping bursts drift out of step: 0.96 s at x
        // -7, 1.1 s at x 0, 1.24 s at x 7.
        burst.duration = 1.1f + at.x * 0.02f;
        Burst(root, "Burst", burst, at, true).texture = ParticleArt::Sparkle();
    }
    return root;
}

Object& NewSetPanel(Object& screen) {
    Object& body = Panel(screen, "NewSetPanel", Anchor::Centre, {860, 620}, {0, -120});
    // Panel returns the inner body; its parent is the whole panel, and that is what the caller
    // needs to show or hide it all.
    Object& panel = *body.Parent();
    Ribbon(body, "");
    // Done before the message and tap labels are made, so neither of them can be the first label
    // this search finds.
    Localised(*panel.GetInChildren<Label>(true), "album-set-title");
    IconImage(body, Icon::Star, Anchor::Top, 190, {0, -80});
    Label& text = BodyText(body, "Message", "", Theme::Text::Body, Anchor::Centre, {700, 160}, {0, -60});
    Localised(text, "album-set-message");
    Label& tap = BodyText(body, "Tap", "", Theme::Text::Caption, Anchor::Bottom, {700, 60}, {0, 20});
    Localised(tap, "album-tap");
    return panel;
}

// The button must already hold a label, since the search result is used directly. Returning the
// same button lets the caller take its address in one expression.
Button& Captioned(Button& button, const char* entry) {
    Localised(*button.GetObject().GetInChildren<Label>(true), entry);
    return button;
}

}  // namespace

// The celebration object must outlive the screen's use of it, as the controller keeps pointers to
// the effects built under it. The result holds plain pointers to components that belong to scene
// objects.
AlbumScreen BuildAlbumScreen(Scene& scene, Object& celebration) {
    Object& canvasObject = scene.CreateObject("Album Canvas");
    canvasObject.Add<Canvas>().sortingOrder = CanvasOrder::Screens + 5;
    Object& screen = Kit::Rect(canvasObject, "Album Screen", Anchor::Stretch, {0, 0});
    auto& ui = screen.Add<BinderUI>();

    // The open and next buttons may show together: they stand centred in a row.
    Object& row = Kit::Rect(screen, "Buttons", Anchor::Bottom, {1000, 220}, {0, 320});
    // Two 400-wide buttons and the 40 gap take 840 of the row's 1000 units, leaving 80 at each
    // end. The group decides their positions, not the anchor passed to each button.
    auto& layout = row.Add<HorizontalLayoutGroup>();
    layout.spacing = 40;
    layout.childAlignment = Alignment::MiddleCentre;
    ui.openBinderButton =
        &Captioned(MakeButton(row, "OpenButton", {.colour = ButtonColour::Confirm, .label = "Open", .size = {400, 190}},
                              Anchor::Centre),
                   "album-open");
    ui.nextButton =
        &Captioned(MakeButton(row, "NextButton",
                              {.colour = ButtonColour::Play, .label = "Next", .icon = Icon::Play, .size = {400, 190}},
                              Anchor::Centre),
                   "album-next");
    Button& back =
        IconButton(screen, "BackButton", Icon::Arrow, ButtonColour::Utility, 130, Anchor::TopLeft, {40, -40});
    // The kit's arrow points right: back points left.
    for (Image* image : back.GetObject().GetAllInChildren<Image>(true))
        if (image->sprite == SpriteOf(Icon::Arrow)) image->GetObject().transform.SetLocalScale({-1, 1, 1});
    ui.backButton = &back;
    ui.newSetPanel = &NewSetPanel(screen);
    ui.newSetParticle = &NewSetParticle(celebration, ui);
    ui.fireworks = &Fireworks(celebration);

    AlbumScreen built{.ui = &ui};
    // The bar and the hint hang from the canvas, beside the screen object rather than inside it,
    // so hiding that object alone leaves them showing.
    built.bar = &PageBar(canvasObject);
    built.tutorial = &Hint(canvasObject);
    return built;
}

}  // namespace BinderViews
