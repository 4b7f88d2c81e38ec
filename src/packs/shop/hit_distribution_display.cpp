/*
 * Decides afresh on every update whether the timeline shows, then either lays out the whole row
 * again or hides it. Drawing relies on that decision, since it reads the last hit pack and so
 * needs a non-empty list. Squares come from a pool that grows on demand and is never trimmed,
 * while the list of shown positions is rebuilt on each draw and emptied on hiding.
 */
#include "packs/shop/hit_distribution_display.h"

#include <algorithm>
#include <string>

#include "collection/unlock/hit_distribution_window.h"
#include "core/saves/save_load_manager.h"
#include "core/states/game_state_manager.h"
#include "engine/scene/object.h"
#include "engine/ui/graphic.h"
#include "engine/ui/label.h"
#include "packs/shop/shop_state.h"
#include "ui/kit/anchor.h"
#include "ui/tab_bar/tab_bar.h"

namespace {

constexpr float Gap = 10;
constexpr glm::vec4 BoxColour{0, 0, 0, 0.2f};
constexpr glm::vec4 CurrentBoxColour{1, 0.8f, 0, 0.3f};
constexpr glm::vec4 TextColour{1, 1, 1, 1};
constexpr glm::vec4 HitTextColour{1, 0, 0, 1};

}  // namespace

void HitDistributionDisplay::Update() {
    if (ShouldDraw())
        Draw();
    else
        Hide();
}

bool HitDistributionDisplay::ShouldDraw() const {
    if (!displayEnabled || windowSize <= 0) return false;
    const ShopState* shop = ShopState::Instance();
    if (!shop || GameStateManager::State() != shop) return false;
    if (!TabBarTool::TabBar::Exists() || TabBarTool::TabBar::Instance().SelectedTab() != TabBarTool::Tab::Home)
        return false;
    return !SaveLoadManager::Instance().collectionSave.hitPacks.empty();
}

void HitDistributionDisplay::Draw() {
    const CollectionSave& collection = SaveLoadManager::Instance().collectionSave;
    const std::vector<int>& hits = collection.hitPacks;
    const int counter = collection.hitTimelineCounter;
    const HitDistributionWindow window = HitDistributionWindow::Around(windowSize, counter, hits.back());
    const glm::vec2 screen = GetObject().transform.LocalRect().size;
    const float step = squareSize + Gap;
    // Centres the row, counting a gap after the last square too: 15 squares of 100 take 1650, so a
    // screen 1920 wide starts them at 135.
    const float left = (screen.x - step * static_cast<float>(windowSize)) * 0.5f;
    const float top = verticalOffset * screen.y;

    // Made on the first draw, so a switched-off overlay adds nothing to the screen.
    if (!_squares) _squares = &Kit::Rect(GetObject(), "Squares", Anchor::Stretch, {0, 0});
    _squares->SetActive(true);
    _shown.clear();
    for (int f = window.start; f < window.end; ++f) {
        // The count of positions shown so far is the next free pool index, so the square is
        // fetched before its position is added.
        Square& square = SquareAt(_shown.size());
        _shown.push_back(f);
        Object& object = square.box->GetObject();
        object.SetActive(true);
        Kit::Place(object.transform.Layout(), Anchor::TopLeft, glm::vec2(squareSize),
                   {left + step * static_cast<float>(f - window.start), -top});
        // Box and number are coloured separately, so a current pack that is also a hit gets both
        // colours.
        square.box->color = f == counter ? CurrentBoxColour : BoxColour;
        square.number->color = std::ranges::find(hits, f) != hits.end() ? HitTextColour : TextColour;
        if (const std::string text = std::to_string(f); square.number->Text() != text) square.number->SetText(text);
    }
    // A shorter window than the last one leaves squares over; they are switched off and kept for
    // reuse.
    for (size_t i = _shown.size(); i < _pool.size(); ++i) _pool[i].box->GetObject().SetActive(false);
}

// Runs on every update while hidden, even before the first draw has made the parent rectangle.
void HitDistributionDisplay::Hide() {
    _shown.clear();
    if (_squares && _squares->ActiveSelf()) _squares->SetActive(false);
}

// Adds squares until `index` exists. Growing the pool can move its elements, so the returned
// reference holds only until the next call.
HitDistributionDisplay::Square& HitDistributionDisplay::SquareAt(size_t index) {
    while (_pool.size() <= index) {
        Object& object = Kit::Rect(*_squares, "Square", Anchor::TopLeft, glm::vec2(squareSize));
        Image& box = object.Add<Image>();
        box.raycastTarget = false;
        Label& number = Kit::Rect(object, "Number", Anchor::Stretch, {0, 0}).Add<Label>();
        number.raycastTarget = false;
        Label::Style style = number.GetStyle();
        style.size = 30;
        style.weight = 800;
        style.wrap = false;
        number.SetStyle(style);
        _pool.push_back({&box, &number});
    }
    return _pool[index];
}
