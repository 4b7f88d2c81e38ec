/*
 * Draws dummy ads entirely in code: full-screen pages, a banner strip and prompts that let a
 * tester decide how a load ends. A page freezes time and input when it wakes, reports one outcome
 * through its events and puts both back when it is destroyed. The rewarded page builds the
 * interstitial one first and then rearranges it, finding the pieces by name. Load prompts share
 * one container, which the first Show creates and the last one to finish destroys. Layout is in
 * canvas pixels, so values from Screen are divided by the canvas scale before use.
 */
#include "sdk/ads/dummy_pages.h"

#include <fmt/format.h>

#include "engine/input/input.h"
#include "engine/scene/object.h"
#include "engine/scene/world.h"
#include "engine/time/time.h"
#include "engine/ui/canvas.h"
#include "engine/ui/controls.h"
#include "engine/ui/graphic.h"
#include "engine/ui/label.h"
#include "engine/ui/rect_object.h"
#include "engine/ui/sprite.h"
#include "sdk/core/banner_safe_area.h"

namespace Kivo::Sdk::Ads::Dummy {
namespace {

// Red sits in the highest of the three bytes and anything above them is masked off: 0xFFD23F gives
// about {1, 0.82, 0.25}.
glm::vec4 Hex(uint32_t rgb, float alpha = 1) {
    return {((rgb >> 16) & 255) / 255.f, ((rgb >> 8) & 255) / 255.f, (rgb & 255) / 255.f, alpha};
}

constexpr uint32_t Ink = 0x2B1238, Night = 0x1B1040, Cream = 0xFFF4DC, Gold = 0xFFD23F;

Object& Fill(Object& parent, const std::string& name) {
    return AddRect(parent, name, {0, 0}, {1, 1}, {0.5f, 0.5f}, {}, {});
}

Label& Text(Object& parent, const std::string& text, Label::Style style, glm::vec4 colour = glm::vec4(1)) {
    auto& label = parent.Add<Label>();
    label.SetStyle(style);
    label.SetText(text);
    label.color = colour;
    // Labels stay out of pointer hits, so a caption lying over a button does not take the click
    // meant for it.
    label.raycastTarget = false;
    return label;
}

Button& KitButton(Object& parent, const std::string& name, const std::string& sprite, const std::string& text,
                  glm::vec2 position, glm::vec2 size, float textSize, std::function<void()> onClick) {
    // Anchor and pivot are both at the bottom centre, so `position.y` is the distance from the
    // parent's bottom edge to the button's own.
    Object& object = AddRect(parent, name, {0.5f, 0}, {0.5f, 0}, {0.5f, 0}, position, size);
    auto& art = object.Add<Image>();
    art.sprite = Sprite::Load(sprite);
    art.type = Image::Type::Sliced;
    auto& button = object.Add<Button>();
    button.face = &object;
    Text(AddRect(object, "Label", {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 8}, {-40, 0}), text,
         {.size = textSize, .weight = 900, .outlined = true});
    button.OnClick.Add(&button, std::move(onClick));
    return button;
}

/// A row on the page's card: a caption and, below it, a value.
Label& Field(Object& card, const std::string& name, const std::string& caption, float top) {
    // Rows hang from the card's top edge. With `top` at 90 and a height of 150 a row covers 90 to
    // 240, so the next one at 270 leaves a gap of 30.
    Object& row = AddRect(card, name, {0, 1}, {1, 1}, {0.5f, 1}, {0, -top}, {-120, 150});
    Text(AddRect(row, "Caption", {0, 1}, {1, 1}, {0.5f, 1}, {}, {0, 50}), caption,
         {.size = 34, .weight = 800, .horizontal = HorizontalAlignment::Left}, Hex(Ink, 0.6f));
    Object& box = AddRect(row, "Value", {0, 0}, {1, 0}, {0.5f, 0}, {}, {0, 90});
    box.Add<Image>().color = Hex(0xF3DDB4);
    return Text(AddRect(box, "Text", {0, 0}, {1, 1}, {0.5f, 0.5f}, {}, {-40, 0}), "",
                {.size = 40,
                 .weight = 700,
                 .horizontal = HorizontalAlignment::Left,
                 .wrap = false,
                 .overflow = TextOverflow::Ellipsis},
                Hex(Ink));
}

Object& RootCanvas(const std::string& name, int sortingOrder) {
    Object& root = Object::Create(name);
    auto& canvas = root.Add<Canvas>();
    canvas.sortingOrder = sortingOrder;
    root.transform.MakeRect();
    return root;
}

/// Margins that keep a page clear of the notch and the rounded corners, in canvas pixels.
void KeepInSafeArea(Object& page, const Canvas& canvas) {
    const glm::vec4 safe = Screen::SafeArea();
    // A canvas that has no scale yet reports zero; 1 is used then to avoid dividing by it.
    const float scale = canvas.ScaleFactor() > 0 ? 1.f / canvas.ScaleFactor() : 1.f;
    const float left = safe.x * scale, bottom = safe.y * scale;
    const float right = (static_cast<float>(Screen::Width()) - (safe.x + safe.z)) * scale;
    const float top = (static_cast<float>(Screen::Height()) - (safe.y + safe.w)) * scale;
    RectLayout& layout = page.transform.Layout();
    layout.anchorMin = {0, 0};
    layout.anchorMax = {1, 1};
    // The halved offset relies on the centre pivot that Fill gives the page. On a screen 2000 high
    // with a safe area from 60 to 1860 and a scale factor of 2, bottom is 30 and top is 70: the
    // page loses 100 in height and its centre moves down by 20, which leaves exactly those two
    // margins.
    layout.sizeDelta = {-(left + right), -(top + bottom)};
    layout.anchoredPosition = {(left - right) / 2, (bottom - top) / 2};
}

}  // namespace

DummyInterstitialAd& DummyInterstitialAd::Create() {
    // The canvas has to be on the object before the page is added, because Awake requires it
    // there.
    Object& root = RootCanvas("KivoDummyAds/InterstitialAd", PageSortingOrder);
    return root.Add<DummyInterstitialAd>();
}

DummyRewardedAd& DummyRewardedAd::Create() {
    Object& root = RootCanvas("KivoDummyAds/RewardedAd", PageSortingOrder);
    return root.Add<DummyRewardedAd>();
}

void DummyInterstitialAd::Awake() {
    // The values found are saved before they are overwritten, so a page opened over a paused game
    // leaves it paused afterwards.
    _timeScaleBefore = Time::TimeScale();
    _inputSuspendedBefore = Input::Suspended();
    Time::SetTimeScale(0);
    Input::SetSuspended(true);

    Object& root = GetObject();
    Object& background = Fill(root, "background");
    background.Add<Image>().color = Hex(Night);
    Object& page = Fill(root, "page");
    KeepInSafeArea(page, root.Require<Canvas>());
    Build(page);
    // Made inside a build, the page wakes after its info was given.
    if (_adInfo) SetAdInfo(*_adInfo);
}

void DummyInterstitialAd::OnDestroy() {
    // Restoring here and not in Close covers a page that is destroyed without any of its buttons
    // being pressed.
    Time::SetTimeScale(_timeScaleBefore);
    Input::SetSuspended(_inputSuspendedBefore);
}

// The object names matter: the rewarded page looks up "title", "card", "close-button" and
// "fail-to-show-button" and uses the results without a null test, so a rename here has to be made
// there too.
void DummyInterstitialAd::Build(Object& page) {
    Object& badge = AddRect(page, "badge", {0, 1}, {0, 1}, {0, 1}, {60, -60}, {130, 72});
    badge.Add<Image>().color = Hex(Gold);
    Text(Fill(badge, "Text"), "AD", {.size = 40, .weight = 900}, Hex(Ink));
    Text(AddRect(page, "title", {0, 1}, {1, 1}, {0.5f, 1}, {0, -200}, {-120, 140}), "Interstitial ad",
         {.size = 84, .weight = 900, .outlined = true});
    Text(AddRect(page, "subtitle", {0, 1}, {1, 1}, {0.5f, 1}, {0, -340}, {-160, 110}),
         "A stand-in for a full-screen ad. Nothing here is real.", {.size = 38, .weight = 700}, Hex(Cream, 0.8f));

    Object& card = AddRect(page, "card", {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 90}, {900, 490});
    auto& frame = card.Add<Image>();
    frame.sprite = Sprite::Load("images/ui/panel");
    frame.type = Image::Type::Sliced;
    _placementField = &Field(card, "placement-name-field", "Placement", 90);
    _adUnitField = &Field(card, "ad-unit-id-field", "Ad unit", 270);

    // The close button covers 430 to 630 above the page's bottom and the failure button 200 to
    // 350, which keeps 80 between them.
    KitButton(page, "close-button", "images/ui/button_confirm", "Close ad", {0, 430}, {760, 200}, 80,
              [this] { Close(); });
    KitButton(page, "fail-to-show-button", "images/ui/button_utility", "Fail to show", {0, 200}, {560, 150}, 56,
              [this] { FailToShow(); });
}

void DummyInterstitialAd::SetAdInfo(AdInfo info) {
    // The info is stored even when the labels do not exist yet, and Awake then passes it in again.
    // Taking the parameter by value makes that second call work on a copy, so the member is never
    // moved into itself.
    _adInfo = std::move(info);
    if (_placementField) _placementField->SetText(_adInfo->PlacementName.value_or("(none)"));
    if (_adUnitField) _adUnitField->SetText(_adInfo->AdUnitId);
}

void DummyInterstitialAd::Close() {
    if (_gone) return;
    // Set before the event goes out, so a listener that calls back into the page, or a second
    // press, cannot produce another outcome. Destroy comes last, which lets listeners still read
    // the page while Closed is raised.
    _gone = true;
    Closed.Raise();
    Destroy(GetObject());
}

void DummyInterstitialAd::FailToShow() {
    if (_gone) return;
    _gone = true;
    FailedToShow.Raise();
    // A rewarded page closes after a failure, as the real one does; its provider no longer listens by then.
    if (ClosesAfterFailure()) Closed.Raise();
    Destroy(GetObject());
}

void DummyRewardedAd::Build(Object& page) {
    DummyInterstitialAd::Build(page);
    page.Find("title")->Require<Label>().SetText("Rewarded video");
    Object& card = *page.Find("card");
    // Tall enough that the amount's stepper sits inside the frame, not on it.
    card.transform.Layout().sizeDelta = {900, 880};
    card.transform.Layout().anchoredPosition = {0, 200};
    // This row covers 450 to 600 below the card's top and the amount row 620 to 770, which is why
    // the card grows from 490 to 880.
    Label& reward = Field(card, "reward-name-field", "Reward", 450);
    reward.SetText(_rewardName);

    // Where the video would have played, watched to its end.
    Object& video = AddRect(page, "video", {0.5f, 0}, {0.5f, 0}, {0.5f, 0}, {0, 700}, {900, 170});
    Text(AddRect(video, "Caption", {0, 1}, {1, 1}, {0.5f, 1}, {}, {0, 60}), "The video has played to the end",
         {.size = 38, .weight = 800}, Hex(Cream, 0.85f));
    Object& track = AddRect(video, "Track", {0, 0}, {1, 0}, {0.5f, 0}, {0, 40}, {0, 30});
    track.Add<Image>().color = Hex(Ink);
    // Stretched over the whole track less 8 each way, the bar keeps a rim of 4 on every side; its
    // width is fixed, as the video counts as finished.
    AddRect(track, "Bar", {0, 0}, {1, 1}, {0.5f, 0.5f}, {}, {-8, -8}).Add<Image>().color = Hex(0x43C43F);
    Text(AddRect(video, "Time", {1, 0}, {1, 0}, {1, 0}, {0, -30}, {300, 50}), "0:30 / 0:30",
         {.size = 30, .weight = 700, .horizontal = HorizontalAlignment::Right}, Hex(Cream, 0.6f));

    Object& amount = AddRect(card, "amount-field", {0, 1}, {1, 1}, {0.5f, 1}, {0, -620}, {-120, 150});
    Text(AddRect(amount, "Caption", {0, 1}, {1, 1}, {0.5f, 1}, {}, {0, 50}), "Amount",
         {.size = 34, .weight = 800, .horizontal = HorizontalAlignment::Left}, Hex(Ink, 0.6f));
    Object& value = AddRect(amount, "Value", {0.5f, 0}, {0.5f, 0}, {0.5f, 0}, {}, {300, 90});
    value.Add<Image>().color = Hex(0xF3DDB4);
    _amountField = &Text(Fill(value, "Text"), std::to_string(_amount), {.size = 48, .weight = 900}, Hex(Ink));
    // This helper runs only inside Build, so it may capture by reference. The click handler it
    // registers outlives the call and therefore copies `this` and `by`.
    auto step = [&](const char* name, const char* text, float x, int by) {
        Object& button = AddRect(amount, name, {0.5f, 0}, {0.5f, 0}, {0.5f, 0}, {x, -5}, {150, 100});
        auto& art = button.Add<Image>();
        art.sprite = Sprite::Load("images/ui/button_utility");
        art.type = Image::Type::Sliced;
        art.borderScale = 0.6f;
        auto& control = button.Add<Button>();
        control.face = &button;
        Text(AddRect(button, "Label", {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 6}, {}), text,
             {.size = 60, .weight = 900, .outlined = true});
        control.OnClick.Add(&control, [this, by] { ChangeAmount(by); });
    };
    // At 250 from the centre and 150 wide, each button starts 175 out, while the value box of 300
    // ends at 150, leaving 25 between them.
    step("amount-less", "-", -250, -1);
    step("amount-more", "+", 250, 1);

    // Granting is what a player who watched to the end gets, so it is the big button.
    Object& close = *page.Find("close-button");
    close.Require<Image>().sprite = Sprite::Load("images/ui/button_utility");
    // Both smaller buttons move to one row: 440 wide and centred at -240 and 240, they leave 40
    // between them, and the grant button takes the place above.
    close.transform.Layout().sizeDelta = {440, 150};
    close.transform.Layout().anchoredPosition = {-240, 200};
    // The label was styled at size 80 for a button 760 wide; 56 matches the failure button that
    // now stands beside it.
    close.Find("Label")->Require<Label>().SetStyle({.size = 56, .weight = 900, .outlined = true});
    Object& fail = *page.Find("fail-to-show-button");
    fail.Require<Image>().sprite = Sprite::Load("images/ui/button_play");
    fail.transform.Layout().sizeDelta = {440, 150};
    fail.transform.Layout().anchoredPosition = {240, 200};
    KitButton(page, "grant-reward-button", "images/ui/button_confirm", "Grant reward", {0, 430}, {800, 210}, 84,
              [this] { GrantReward(); });
}

void DummyRewardedAd::ChangeAmount(int by) {
    // The amount stops at the bounds instead of wrapping: "-" at 0 leaves 0.
    _amount = std::clamp(_amount + by, 0, 999'999);
    if (_amountField) _amountField->SetText(std::to_string(_amount));
}

void DummyRewardedAd::GrantReward() {
    if (_gone) return;
    // The reward must be in place before Close, which raises Closed and then destroys the page.
    // Closing by the other button leaves `_reward` as it was, and a page without info grants a
    // reward without a placement.
    _reward = AdReward{_rewardName, _amount, _adInfo ? _adInfo->PlacementName : std::nullopt};
    Close();
}

DummyBannerAd& DummyBannerAd::Create() {
    Object& root = RootCanvas("KivoDummyAds/BannerAd", BannerSortingOrder);
    return root.Add<DummyBannerAd>();
}

void DummyBannerAd::Awake() {
    Object& root = GetObject();
    // Two nested rectangles: the background reaches the screen's edge, while the banner inside it
    // keeps to the safe area. The anchors given here are only a start, as Arrange sets them for
    // the current position before Awake ends.
    Object& background = AddRect(root, "banner-background", {0, 0}, {1, 0}, {0.5f, 0}, {}, {0, StripHeight});
    background.Add<Image>().color = _currentBannerStyle.BackgroundColor;
    _background = &background;
    Object& banner = AddRect(background, "banner", {0, 1}, {1, 1}, {0.5f, 1}, {}, {0, StripHeight});
    banner.Add<Image>().color = Hex(0xFFFFFF);
    AddRect(banner, "rule", {0, 1}, {1, 1}, {0.5f, 1}, {}, {0, 6}).Add<Image>().color = Hex(Ink);
    Object& stripe = AddRect(banner, "accent", {0, 0}, {0, 1}, {0, 0.5f}, {}, {18, 0});
    stripe.Add<Image>().color = Hex(0x3BA7FF);
    Object& tag = AddRect(banner, "badge", {0, 0.5f}, {0, 0.5f}, {0, 0.5f}, {50, 0}, {96, 56});
    tag.Add<Image>().color = Hex(Gold);
    Text(Fill(tag, "Text"), "AD", {.size = 32, .weight = 900}, Hex(Ink));
    Text(AddRect(banner, "Text", {0, 0}, {1, 1}, {0.5f, 0.5f}, {60, 0}, {-220, 0}), "Test banner ad",
         {.size = 48, .weight = 800}, Hex(Ink));
    auto& button = banner.Add<Button>();
    button.sinkDistance = 0;
    button.OnClick.Add(this, [this] { BannerClicked.Raise(); });
    _banner = &banner;
    Arrange();
}

void DummyBannerAd::SetBannerStyle(const BannerStyle& style) {
    _currentBannerStyle = style;
    Arrange();
}

void DummyBannerAd::Update() {
    // Arrange records the screen size and safe area it worked with, so comparing them here redoes
    // the layout after a rotation or resize and costs little on other frames.
    if (Screen::Size() != _arrangedFor || Screen::SafeArea() != _arrangedInside) Arrange();
}

void DummyBannerAd::Arrange() {
    // Before Awake has built the strip a new style is only stored, and the Arrange at the end of
    // Awake applies it. Testing `_background` covers `_banner` as well, since Awake sets both
    // before that call.
    if (!_background) return;
    const Canvas& canvas = GetObject().Require<Canvas>();
    const float scale = canvas.ScaleFactor() > 0 ? 1.f / canvas.ScaleFactor() : 1.f;
    const glm::vec4 safe = Screen::SafeArea();
    _arrangedFor = Screen::Size();
    _arrangedInside = safe;
    const bool top = _currentBannerStyle.Position == BannerPosition::Top;
    // The inset is the unsafe band at whichever edge the strip is attached to, and it is added to
    // the background's height so that the colour fills the band as well.
    const float inset = (top ? static_cast<float>(Screen::Height()) - (safe.y + safe.w) : safe.y) * scale;
    const float left = safe.x * scale;
    const float right = (static_cast<float>(Screen::Width()) - (safe.x + safe.z)) * scale;
    RectLayout& background = _background->transform.Layout();
    background.anchorMin = {0, top ? 1.f : 0.f};
    background.anchorMax = {1, top ? 1.f : 0.f};
    background.pivot = {0.5f, top ? 1.f : 0.f};
    background.sizeDelta = {0, StripHeight + inset};
    _background->Require<Image>().color = _currentBannerStyle.BackgroundColor;
    RectLayout& banner = _banner->transform.Layout();
    // The banner is anchored to the background's inner edge, opposite the screen's, so the inset
    // lies wholly between the banner and the screen's edge.
    banner.anchorMin = {0, top ? 0.f : 1.f};
    banner.anchorMax = {1, top ? 0.f : 1.f};
    banner.pivot = {0.5f, top ? 0.f : 1.f};
    // Only the x parts change, so the height from Awake stays. With a notch taking 80 on the left
    // alone, the banner is 80 narrower and its centre moves 40 to the right.
    banner.sizeDelta.x = -(left + right);
    banner.anchoredPosition.x = (left - right) / 2;
}

AdRect DummyBannerAd::GetBannerRect() const {
    const Canvas& canvas = GetObject().Require<Canvas>();
    // Here the conversion goes the other way, from canvas to screen pixels, and the inset is left
    // out. For a strip 150 pixels high and a safe area from 60 to 1860, y is 1710 at the top and
    // 60 at the bottom.
    const float height = StripHeight * canvas.ScaleFactor();
    const glm::vec4 safe = Screen::SafeArea();
    const bool top = _currentBannerStyle.Position == BannerPosition::Top;
    const float y = top ? safe.y + safe.w - height : safe.y;
    return {static_cast<int>(std::nearbyint(safe.x)), static_cast<int>(std::nearbyint(y)),
            static_cast<int>(std::nearbyint(safe.z)), static_cast<int>(std::nearbyint(height))};
}

void AdLoadPrompt::Begin(const std::string& adUnitId, const std::string& displayName, float loadSeconds) {
    Object& prompt = GetObject();
    prompt.Add<Image>().color = Hex(Night, 0.94f);
    _header = &Text(AddRect(prompt, "ad-load-header", {0, 1}, {1, 1}, {0.5f, 1}, {0, -20}, {-60, 70}),
                    displayName + " loading", {.size = 44, .weight = 900, .outlined = true});
    _unitLabel = &Text(AddRect(prompt, "ad-unit-id-label", {0, 1}, {1, 1}, {0.5f, 1}, {0, -90}, {-60, 50}), adUnitId,
                       {.size = 32, .weight = 700}, Hex(Cream, 0.8f));
    Object& track = AddRect(prompt, "progress-bar-container", {0, 1}, {1, 1}, {0.5f, 1}, {0, -140}, {-80, 22});
    track.Add<Image>().color = Hex(Ink);
    // The bar starts with no width, both anchors being at the track's left edge; Update moves the
    // right anchor, so its width is always a share of the track.
    Object& bar = AddRect(track, "progress-bar", {0, 0}, {0, 1}, {0, 0.5f}, {}, {});
    bar.Add<Image>().color = Hex(0x43C43F);
    _bar = &bar;
    auto button = [&](const char* name, const char* sprite, const char* text, float x, std::function<void()> click) {
        // Buttons 300 wide at steps of 330 leave gaps of 30. They reach 124 above the prompt's
        // bottom, just under the progress track, which ends at 138.
        KitButton(prompt, name, sprite, text, {x, 20}, {300, 104}, 44, std::move(click));
    };
    button("cancel-button", "images/ui/button_play", "Fail", -330, [this] { Answer(false); });
    button("add-time-button", "images/ui/button_utility", "+1 s", 0, [this] { AddTime(1); });
    button("skip-button", "images/ui/button_confirm", "Load now", 330, [this] { Answer(true); });
    _loadTime = loadSeconds;
}

void AdLoadPrompt::Update() {
    if (_completed) return;
    // Unscaled time keeps a load advancing while a full-screen page has set the time scale to 0.
    _elapsedTime += Time::UnscaledDeltaTime();
    // A load time of zero or less shows a full bar instead of dividing by it, and the test below
    // then completes the load on this first update.
    const float progress = _loadTime > 0 ? std::clamp(_elapsedTime / _loadTime, 0.f, 1.f) : 1.f;
    if (_bar) _bar->transform.Layout().anchorMax.x = progress;
    if (_elapsedTime >= _loadTime) Answer(true);
}

void AdLoadPrompt::Answer(bool loaded) {
    // The first answer stands, whether it came from a button or from the timer. The prompt does
    // not remove itself: Show is waiting for `_completed` and cleans up after reading the result.
    if (_completed) return;
    _completed = true;
    _result = loaded;
    if (_bar) _bar->transform.Layout().anchorMax.x = 0;
    if (_unitLabel) _unitLabel->SetText("");
}

void LoadAdPromptContainer::Awake() {
    _instance = this;
    // The pivot is at the top edge, unlike that of the pages, so KeepInSafeArea can move the
    // container down by the full top margin without halving anything.
    _promptContainer = &AddRect(GetObject(), "prompt-container", {0, 0}, {1, 1}, {0.5f, 1}, {}, {});
    KeepInSafeArea();
}

void LoadAdPromptContainer::Update() {
    _sinceSafeArea += Time::UnscaledDeltaTime();
    // Measured again at intervals, not on every frame, and in unscaled time so that it goes on
    // under a frozen page.
    if (_sinceSafeArea < SafeAreaInterval) return;
    _sinceSafeArea = 0;
    KeepInSafeArea();
}

/// The prompts start a little below the top of the area and keep clear of its bottom, both in canvas pixels.
void LoadAdPromptContainer::KeepInSafeArea() {
    const glm::vec4 safe = KivoGames::KivoPlumo::BannerSafeAreaHelper::GetBannerAdjustedSafeArea();
    // The lower limit prevents a division by zero while the canvas has no scale.
    const float scale = 1.f / std::max(0.0001f, GetObject().Require<Canvas>().ScaleFactor());
    const float top = (static_cast<float>(Screen::Height()) - (safe.y + safe.w)) * scale + 40;
    const float bottom = safe.y * scale;
    RectLayout& layout = _promptContainer->transform.Layout();
    // With a screen 2000 high, an area from 60 to 1860 and a scale factor of 2, top is 70 + 40 =
    // 110 and bottom is 30, so the container is 140 shorter than the screen. The width loses 40 on
    // each side.
    layout.sizeDelta = {-80, -(top + bottom)};
    layout.anchoredPosition = {0, -top};
}

void LoadAdPromptContainer::OnDestroy() {
    // Another container may have registered itself since, and its pointer must not be cleared.
    if (_instance == this) _instance = nullptr;
}

AdLoadPrompt& LoadAdPromptContainer::AddPrompt() {
    // The count is taken before the new child exists and gives its slot: prompts 300 high at steps
    // of 320 put the third one 640 down. Finished prompts still count, so the slots of those below
    // them do not shift.
    const size_t index = _promptContainer->ChildCount();
    Object& prompt = AddRect(*_promptContainer, "AdLoadPrompt", {0, 1}, {1, 1}, {0.5f, 1},
                             {0, -static_cast<float>(index) * 320.f}, {0, 300});
    return prompt.Add<AdLoadPrompt>();
}

void LoadAdPromptContainer::RemoveFinishedFromTheEnd() {
    // Stops at the first prompt still active, because removing one above it would lower the child
    // count and give the next prompt a slot in use. With finished, active, finished, only the last
    // goes; the first waits until the middle one is done. Testing before the decrement keeps the
    // unsigned index from wrapping when there are no children.
    for (size_t i = _promptContainer->ChildCount(); i-- > 0;) {
        Object& prompt = _promptContainer->Child(i);
        if (prompt.ActiveSelf()) break;
        Destroy(prompt);
    }
}

Task<bool> LoadAdPromptContainer::Show(std::string adUnitId, std::string displayName, float loadSeconds) {
    if (!_instance) {
        Object& root = RootCanvas("KivoDummyAds/LoadAdPromptContainer", PromptSortingOrder);
        root.Add<LoadAdPromptContainer>();
    }
    // Awake sets `_instance`, so it has to have run by this point. The pointer is kept to tell
    // after the wait whether the same container is still registered.
    LoadAdPromptContainer* container = _instance;
    ++container->_usageCounter;
    Ref<AdLoadPrompt> prompt = &container->AddPrompt();
    prompt->Begin(adUnitId, displayName, loadSeconds);
    // The wait also ends when the prompt is destroyed from elsewhere, and the load then counts as
    // failed.
    co_await Wait::Until([prompt] { return !prompt || prompt->Completed(); });
    const bool result = prompt && prompt->Result();
    // Being inactive is what marks a prompt as finished for the removal below, so this has to come
    // first.
    if (prompt) prompt->GetObject().SetActive(false);
    if (_instance == container) {
        container->RemoveFinishedFromTheEnd();
        // Each Show in progress holds one count: with two loads running, the first to end leaves 1
        // and the container stays, and the second brings it to 0 and removes it.
        if (--container->_usageCounter == 0) Destroy(container->GetObject());
    }
    co_return result;
}

}  // namespace Kivo::Sdk::Ads::Dummy
