#include "packs/post_pack/post_pack_fixture.h"

#include <filesystem>

#include "collection/rewards/rv_super_pack.h"
#include "collection/save/collection_rules.h"
#include "collection/views/pack_views.h"
#include "core/l10n/localized_label.h"
#include "core/saves/sections/player_save.h"
#include "core/states/game_state_manager.h"
#include "engine/input/input.h"
#include "engine/scene/object.h"
#include "engine/ui/canvas.h"
#include "engine/ui/controls.h"
#include "engine/ui/event_system.h"
#include "engine/ui/graphic.h"
#include "engine/ui/label.h"
#include "engine/ui/rect_object.h"
#include "packs/post_pack/get_next_pack_ui.h"
#include "packs/post_pack/pack_reward_ui.h"
#include "packs/post_pack/post_unpack_flow_handler.h"
#include "support/camera_pose.h"
#include "support/ui_fixture.h"

namespace {

// The Image gives the button a graphic for the raycast to hit, which Tap requires before it
// presses.
Button& PlainButton(Object& parent, const char* name, glm::vec2 at) {
    Object& object = AddRect(parent, name, {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, at, {300, 120});
    object.Add<Image>();
    return object.Add<Button>();
}

}  // namespace

// The pack queue and the gift flag are static and would otherwise carry over into the next test.
void PostPackTest::TearDown() {
    PostUnpackFlowHandler::Reset();
    RvSuperPack::SetCurrentPackIsGift(false);
    ShopTest::TearDown();
}

void PostPackTest::OpenFresh(const std::function<void(SaveLoadManager&)>& prepare) {
    // The old world is destroyed before its save folder is removed, so nothing of it is still
    // running when the files go.
    world.reset();
    std::filesystem::remove_all(SaveLoadManager::SaveFolder());
    PostUnpackFlowHandler::Reset();
    RvSuperPack::SetCurrentPackIsGift(false);
    // A test's hook may hold references to its own round, so it is dropped before the next world
    // is opened.
    CollectionHooks::canUnlockPackPool = nullptr;
    OpenFlow(prepare);
}

void PostPackTest::OpenFlow(const std::function<void(SaveLoadManager&)>& prepare) {
    Open(prepare, [this] {
        RunUiPasses(*world, this);
        // The links hold addresses of type_info objects, which live as long as the program, so
        // they stay valid from one world to the next.
        GameStateManager::links.unpackState = &typeid(FlowOpeningState);
        GameStateManager::links.binderState = &typeid(FlowAlbumState);
        GameStateManager::links.promoBoxState = &typeid(FlowBoxState);
        Object& states = Object::Create("Flow States");
        AddCameraPose("FlowOpening", {300, 0, -30}, &states);
        AddCameraPose("FlowAlbum", {900, 0, -30}, &states);
        AddCameraPose("FlowBox", {1200, 0, -30}, &states);
        states.AddChild("Opening").Add<FlowOpeningState>();
        states.AddChild("Album").Add<FlowAlbumState>();
        states.AddChild("Box").Add<FlowBoxState>();

        Object& canvas = Object::Create("Offer Canvas");
        canvas.Add<Canvas>();
        Object& offer = AddRect(canvas, "Offer", {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0});
        buyNext = &PlainButton(offer, "BuyNextPackButton", {0, -300});
        // Shares its place with the buy button, as the offer shows one or the other. With both
        // active, one would cover the other and Tap would fail.
        video = &PlainButton(offer, "FreePackButton", {0, -300});
        next = &PlainButton(offer, "NextButton", {0, -600});
        nextPrice = &AddRect(buyNext->GetObject(), "Price", {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0}).Add<Label>();
        // The price stretches over the whole buy button. As a raycast target it would be hit in
        // the button's stead, and Tap would report it as covering the button.
        nextPrice->raycastTarget = false;
        panel = &offer.Add<GetNextPackUI>();
        panel->buyBtn = buyNext;
        panel->rvBtn = video;
        panel->nextBtn = next;
        panel->packPriceText = nextPrice;

        Object& gift = Object::Create("Pack Reward");
        Object& parent = gift.AddChild("Parent");
        Object& holder = parent.AddChild("Moving Pack");
        Object& giftCanvas = AddRect(canvas, "Gift", {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0});
        Object& title = AddRect(giftCanvas, "Title", {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 400}, {600, 100});
        title.Add<Label>().raycastTarget = false;
        openGift = &PlainButton(giftCanvas, "OpenGiftButton", {0, 0});
        reward = &gift.Add<PackRewardUI>();
        reward->parent = parent;
        reward->movingTransform = holder;
        reward->packGraphic = holder.AddChild("Pack").Add<CardPackGraphic>();
        reward->titleText = title.Add<LocalizedLabel>();
        // The group carries the button's opacity, while the press goes through the Button on the
        // same object.
        reward->openButton = openGift->GetObject().Add<CanvasGroup>();
        openGift->OnClick.Add(reward, &PackRewardUI::OnOpenButtonClicked);
    });
}

// Checks that the button itself is the topmost hit at its centre before pressing it. A failed
// ASSERT leaves this helper alone: the calling test runs on without the press, so later failures
// there may stem from it.
void PostPackTest::Tap(const Button& button) {
    const glm::vec2 screen = EventSystem::ScreenCentre(button.GetObject());
    const EventSystem::Hit hit = EventSystem::Raycast(screen);
    ASSERT_TRUE(hit.graphic) << "nothing under " << button.GetObject().name;
    ASSERT_EQ(&hit.graphic->GetObject(), &button.GetObject()) << hit.graphic->GetObject().name << " covers it";
    TapCentre(*world, button.GetObject());
}

void PostPackTest::Give(SaveLoadManager& store, int money) {
    // The leading :: picks the currency type, since inside the fixture the plain name finds the
    // Money() method that the tests call.
    store.playerSave.SetCurrency(*CurrencyManager::GetCurrency<::Money>(), money, false);
}

int PostPackTest::Phase() { return static_cast<int>(SaveLoadManager::Instance().playerSave.GetGameLoopPhase()); }
