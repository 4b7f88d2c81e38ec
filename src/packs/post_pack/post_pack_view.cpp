#include "packs/post_pack/post_pack_view.h"

#include <memory>

#include "collection/views/card_prop_setters.h"
#include "collection/views/card_view_builder.h"
#include "collection/views/pack_views.h"
#include "core/l10n/localized_label.h"
#include "engine/render/material.h"
#include "engine/render/mesh.h"
#include "engine/render/mesh_builders.h"
#include "engine/render/props.h"
#include "engine/render/scene_components.h"
#include "engine/scene/object.h"
#include "engine/scene/scene.h"
#include "engine/ui/canvas.h"
#include "engine/ui/controls.h"
#include "engine/ui/graphic.h"
#include "engine/ui/label.h"
#include "packs/post_pack/get_next_pack_ui.h"
#include "packs/post_pack/pack_reward_ui.h"
#include "ui/kit/anchor.h"
#include "ui/kit/buttons.h"
#include "ui/kit/icons.h"
#include "ui/kit/layers.h"
#include "ui/kit/panels.h"
#include "ui/kit/text.h"
#include "ui/kit/theme.h"

namespace {

using namespace Kit;

// The gift's canvas spans the authored 30 units of view height at the reference canvas's 2340 pixels.
constexpr float UnitsPerPixel = 30.f / 2340;

LocalizedLabel& Localized(Label& label, const char* entry) {
    return LocalizedLabel::On(label, LocalizedString("Offers", entry));
}

Label* CaptionOf(Button& button) { return button.GetObject().GetInChildren<Label>(true); }

using Props::Lit;

/// The pack model: its foil front with the pack's picture, and its back. Its front faces the camera.
CardPackGraphic& PackModel(Object& holder) {
    Object& pack = holder.AddChild("Pack");
    return CardViews::DressPackModel(
        pack, {std::make_shared<Mesh>(MeshBuilder::Pack()), Lit(Theme::White, 0.6f), Lit(Theme::Hex(0xD9D2E9), 0.7f)});
}

Object& GiftCanvas(Object& parent) {
    Object& canvasObject = parent.AddChild("Gift Canvas");
    canvasObject.Add<Canvas>().mode = Canvas::Mode::World;
    canvasObject.transform.MakeRect().sizeDelta = Canvas::ReferenceResolution;
    // Behind the pack, so the pack stands in front of its backdrop.
    canvasObject.transform.SetLocalPosition({0, 0, 4});
    canvasObject.transform.SetLocalScale(glm::vec3(UnitsPerPixel));
    return canvasObject;
}

void BuildPackReward(Scene& scene) {
    Object& root = scene.CreateObject("Pack Reward");
    auto& reward = root.Add<PackRewardUI>();
    Object& parent = root.AddChild("Parent");
    Object& holder = parent.AddChild("Moving Pack");
    holder.transform.SetLocalScale(glm::vec3(1.05f));
    reward.packGraphic = PackModel(holder);
    reward.parent = parent;
    reward.movingTransform = holder;

    Object& canvas = GiftCanvas(parent);
    // Three screens wide and tall, so no shape of window shows an edge.
    Image& dim = Kit::Fill(canvas, "Background", Theme::Dim, Anchor::Centre, Canvas::ReferenceResolution * 3.f);
    dim.raycastTarget = true;
    reward.background = dim;

    // The words and the button go on the screen, clear of the pack in the middle.
    Object& overlay = scene.CreateObject("Gift Overlay");
    auto& overlayCanvas = overlay.Add<Canvas>();
    overlayCanvas.sortingOrder = CanvasOrder::Screens + 50;
    reward.overlayCanvas = overlayCanvas;
    Label& title = DisplayText(overlay, "Title", "", Theme::Text::Hero, Anchor::Centre, {1000, 260}, {0, 700});
    reward.titleText = title.GetObject().Add<LocalizedLabel>();
    Button& open = PrimaryButton(overlay, "OpenGiftButton", "Open", Anchor::Centre, {0, -700});
    if (Label* caption = CaptionOf(open)) Localized(*caption, "gift.open");
    reward.openButton = open.GetObject().Add<CanvasGroup>();
    open.OnClick.Add(&reward, &PackRewardUI::OnOpenButtonClicked);
}

void BuildNextPackOffer(Scene& scene) {
    Object& canvasObject = scene.CreateObject("Next Pack Canvas");
    canvasObject.Add<Canvas>().sortingOrder = CanvasOrder::Screens + 40;
    Object& offer = Kit::Rect(canvasObject, "Next Pack Offer", Anchor::Stretch, {0, 0});
    // "Next" waits under the panel rather than in it, so the first packs, which hide it, leave no gap.
    Object& body = Panel(offer, "NextPackPanel", Anchor::Bottom, {900, 600}, {0, 400});
    Object& ribbon = Ribbon(body, "");
    if (Label* title = ribbon.GetInChildren<Label>(true)) Localized(*title, "nextPack.title");
    Label& message = BodyText(body, "Message", "", Theme::Text::Body, Anchor::Top, {760, 120}, {0, -60});
    Localized(message, "nextPack.message");

    // The buy and the video button share one place: only one of them shows.
    Button& buy = MakeButton(body, "BuyNextPackButton", {.colour = ButtonColour::Confirm, .size = {520, 190}},
                             Anchor::Centre, {0, -85});
    Object& buyFace = *buy.GetObject().Find("Face");
    IconImage(buyFace, Icon::Coin, Anchor::Centre, 84, {-80, 8});
    Label& price = DisplayText(buyFace, "Price", "", Theme::Text::Button, Anchor::Centre, {220, 150}, {50, 8});
    Button& video = MakeButton(body, "FreePackButton", {.colour = ButtonColour::Ribbon, .size = {520, 190}},
                               Anchor::Centre, {0, -85});
    Object& videoFace = *video.GetObject().Find("Face");
    IconImage(videoFace, Icon::Video, Anchor::Centre, 84, {-130, 8});
    Localized(DisplayText(videoFace, "Free", "", Theme::Text::Button, Anchor::Centre, {300, 150}, {40, 8}),
              "nextPack.free");
    Button& next =
        MakeButton(offer, "NextButton", {.colour = ButtonColour::Utility, .label = "Next", .size = {320, 130}},
                   Anchor::Bottom, {0, 240});
    if (Label* caption = CaptionOf(next)) Localized(*caption, "nextPack.next");

    auto& panel = offer.Add<GetNextPackUI>();
    panel.buyBtn = buy;
    panel.rvBtn = video;
    panel.nextBtn = next;
    panel.packPriceText = price;
}

}  // namespace

void BuildPostPackScreens(Scene& scene) {
    BuildPackReward(scene);
    BuildNextPackOffer(scene);
}
