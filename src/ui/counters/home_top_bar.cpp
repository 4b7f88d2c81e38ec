#include "ui/counters/home_top_bar.h"

#include "collection/currencies/currency.h"
#include "collection/currencies/currency_manager.h"
#include "engine/scene/object.h"
#include "engine/tweens/tweens.h"
#include "engine/ui/canvas.h"
#include "engine/ui/controls.h"
#include "engine/ui/graphic.h"
#include "engine/ui/ui_tweens.h"
#include "packs/shop/shop_state.h"
#include "ui/counters/currency_bindings.h"
#include "ui/counters/currency_ui.h"
#include "ui/counters/currency_ui_view.h"
#include "ui/kit/bar_views.h"
#include "ui/kit/counters.h"
#include "ui/kit/icons.h"
#include "ui/level/player_level_ui_view.h"

namespace {

// The counters sit on the band's middle, above its lit lower edge.
constexpr float Row = -(Kit::TopBarHeight - 24) / 2 + Kit::CounterHeight / 2;

/// The band is the home screen's: it slides in with the shop and out when another state takes the screen, where a
/// counter that shows for a moment stands on its own. Gone, it lets touches through to the controls beneath it,
/// such as the album's back button.
class TopBarBand : public Component {
protected:
    void Awake() override {
        _group = GetObject().Get<CanvasGroup>();
        _group->alpha = 0;
        _group->blocksRaycasts = false;
        if (ShopState* shop = ShopState::Instance()) {
            shop->OnEnter.Add(this, [this] { Fade(1); });
            shop->OnExit.Add(this, [this] { Fade(0); });
        }
    }

private:
    void Fade(float alpha) {
        _group->blocksRaycasts = alpha > 0;
        _fade.Kill();
        _fade = Tweens::Fade(*_group, alpha, 0.25f).LinkTo(*this);
    }

    CanvasGroup* _group = nullptr;
    Tween _fade;
};

}  // namespace

void MakeHomeTopBar(Object& parent, int sortingOrder) {
    Object& root = Kit::Rect(parent, "TopBar", Anchor::Stretch, {0, 0});
    Canvas& canvas = root.Add<Canvas>();
    canvas.overrideSorting = true;
    canvas.sortingOrder = sortingOrder;
    Image& band = Kit::SpriteImage(root, "Band", "top_bar", Anchor::StretchTop, {0, Kit::TopBarHeight});
    band.raycastTarget = true;
    band.GetObject().Add<CanvasGroup>();
    band.GetObject().Add<TopBarBand>();

    // Spaced so that the gems' plus stays clear of the settings button on the narrowest canvas, a tall phone's.
    MakePlayerLevelUI(root, Anchor::TopLeft, 230, {40, Row}, sortingOrder + 1);
    if (const Currency* money = CurrencyManager::GetCurrency<Money>())
        MakeCurrencyUI(root, *money, true, Anchor::TopLeft, 256, {330, Row}, sortingOrder + 1)
            .GetObject()
            .Add<MoneyUI>();
    if (const Currency* gems = CurrencyManager::GetCurrency<Gem>()) {
        CurrencyUI& counter = MakeCurrencyUI(root, *gems, true, Anchor::TopLeft, 196, {660, Row}, sortingOrder + 1);
        auto& binding = counter.GetObject().Add<GemsUI>();
        if (Object* frame = counter.frame.Get())
            if (auto* kit = frame->Get<Kit::Counter>(); kit && kit->plus)
                kit->plus->OnClick.Add(&binding, &GemsUI::OnButtonClicked);
    }
}
