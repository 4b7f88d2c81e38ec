/*
 * Builds the start-up scene in code: first the long-lived managers, then the loading screen on one
 * canvas. The screen holds a backdrop, the name, a progress bar, the version line and a
 * connection-error panel. The bootstrapper on the canvas is handed pointers to the bar and the
 * panel, which ties the loading to what the player sees. Fixed texts are mostly created blank and
 * filled through localisation keys.
 */
#include "app/boot_scene.h"

#include "collection/catalogue/global_data.h"
#include "collection/catalogue/scriptable_db.h"
#include "core/boot/assets_loader.h"
#include "core/boot/bootstrapper.h"
#include "core/boot/connection_error_ui.h"
#include "core/l10n/l10n.h"
#include "core/l10n/locale_switch.h"
#include "core/l10n/localized_label.h"
#include "core/saves/save_load_manager.h"
#include "core/saves/scriptable_save_manager.h"
#include "core/services/audio/audio_manager.h"
#include "engine/scene/object.h"
#include "engine/scene/scene.h"
#include "engine/ui/canvas.h"
#include "engine/ui/controls.h"
#include "engine/ui/graphic.h"
#include "engine/ui/label.h"
#include "liveops/ads/ads_manager.h"
#include "ui/kit/anchor.h"
#include "ui/kit/bars.h"
#include "ui/kit/buttons.h"
#include "ui/kit/icons.h"
#include "ui/kit/panels.h"
#include "ui/kit/text.h"
#include "ui/kit/theme.h"

namespace {

void BuildManagers(Scene& scene) {
    // Execution order wakes them in turn: the registry, the database, the save store, then the saved language.
    Object& managers = scene.CreateObject("Managers");
    // These four share one object, while the audio, asset and ads managers each get their own.
    managers.Add<ScriptableSaveManager>();
    managers.Add<ScriptableDB>();
    managers.Add<SaveLoadManager>();
    managers.Add<LanguageRestorer>();
    scene.CreateObject("AudioManager").Add<Audio::AudioManager>();
    scene.CreateObject("Assets Loader").Add<AssetsLoader>();
    // After the save store, whose player section it paces.
    scene.CreateObject("AdsManager").Add<Advertising::AdsManager>();
}

// Returns the component rather than the layer, because the bootstrapper needs a pointer to it. The
// backdrop stretches over the whole canvas, with the fixed-size panel centred on it.
ConnectionErrorUI& BuildConnectionError(Object& canvas) {
    Object& layer = Kit::Rect(canvas, "ConnectionError", Anchor::Stretch, {0, 0});
    layer.Add<CanvasGroup>();
    Kit::Backdrop(layer);
    Object& body = Kit::Panel(layer, "ErrorPanel", Anchor::Centre, {880, 820});
    // The ribbon is created empty because its text comes from the localisation key, as do the
    // message and the button's caption below.
    Localize(Kit::Ribbon(body, ""), L10n::General("boot-connection-error-title"));
    Localize(Kit::BodyText(body, "Message", "", Kit::Theme::Text::Body, Anchor::Top, {720, 300}, {0, -110}).GetObject(),
             L10n::General("boot-connection-error-message"));
    Button& restart = Kit::PrimaryButton(body, "RestartButton", " ", Anchor::Bottom, {0, 60});
    Localize(restart.GetObject(), L10n::General("boot-connection-error-play"));
    auto& panel = layer.Add<ConnectionErrorUI>();
    // This points at the inner panel, not the full layer, so the component can treat the panel
    // apart from the backdrop behind it.
    panel.popup = &body;
    // The handler is bound to this component instance, so the component has to be added before the
    // button can be connected.
    restart.OnClick.Add(&panel, &ConnectionErrorUI::OnRestartButtonClicked);
    return panel;
}

void BuildLoadingScreen(Scene& scene) {
    Object& canvas = scene.CreateObject("Canvas");
    canvas.Add<Canvas>();
    Object& background = Kit::Rect(canvas, "Background", Anchor::Stretch, {0, 0});
    background.Add<Image>().color = Kit::Theme::Night;
    // The card back, lit from behind, stands over the name while the game loads.
    Kit::Picture(background, "Rays", "images/stage/rays", Anchor::Centre, {2600, 2600}, {0, 420}).color =
        Kit::Theme::Hex(0xFFFFFF, 0.07f);
    Kit::Picture(background, "Spotlight", "images/stage/spotlight", Anchor::Centre, {1100, 1100}, {0, 420});
    Image& back =
        Kit::Picture(background, "Card Back", "images/showcase/card_back", Anchor::Centre, {460, 642}, {0, 420});
    // A tilt of 6 degrees about the axis facing the viewer; the rays and spotlight stay upright.
    back.GetObject().transform.SetLocalEulerAngles({0, 0, 6});

    Kit::DisplayText(canvas, "Logo", "Foilbound", Kit::Theme::Text::Hero, Anchor::Centre, {1000, 200}, {0, -60});
    Kit::ProgressBar& bar = Kit::Bar(canvas, "LoadingBar", Kit::BarColour::Green, Anchor::Bottom, {760, 64}, {0, 420});
    Label& version =
        Kit::BodyText(canvas, "Version", "", Kit::Theme::Text::Caption, Anchor::Bottom, {760, 60}, {0, 80});
    version.color = Kit::Theme::Muted;

    // The label starts blank. The localised entry supplies the wording and takes the build version
    // as its argument, so the number isn't written into any translation.
    Localize(version.GetObject(), L10n::General("boot-version"), {L10n::String(GlobalData::BuildVersion())});

    // The bootstrapper keeps plain pointers to the bar and the error panel. Both are built under
    // the same canvas as the bootstrapper itself, and removing either one on its own would leave
    // it with a dangling pointer.
    auto& boot = canvas.Add<Bootstrapper>();
    boot.progressBar = &bar;
    // Built last, so the error layer comes after the background, the name and the bar among the
    // canvas's children.
    boot.connectionErrorUI = &BuildConnectionError(canvas);
}

}  // namespace

void BuildBootScene(Scene& scene) {
    BuildManagers(scene);
    BuildLoadingScreen(scene);
}
