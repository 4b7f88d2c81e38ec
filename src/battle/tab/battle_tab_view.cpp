/*
 * Assembles the battle tab's object tree in code: a canvas, a full-stretch screen with faint rays
 * on it, and the BattleSelector that switches that screen on and off.
 */
#include "battle/tab/battle_tab_view.h"

#include "battle/tab/battle_selector.h"
#include "engine/scene/object.h"
#include "engine/scene/scene.h"
#include "engine/ui/canvas.h"
#include "engine/ui/graphic.h"
#include "engine/ui/sprite.h"
#include "ui/kit/anchor.h"
#include "ui/kit/icons.h"
#include "ui/kit/layers.h"
#include "ui/kit/panels.h"
#include "ui/kit/theme.h"

void BuildBattleTab(Scene& scene) {
    Object& root = scene.CreateObject("Battle Tab");
    root.Add<Canvas>().sortingOrder = Kit::CanvasOrder::Screens + 1;
    Object& screen = Kit::Rect(root, "Battle Tab Screen", Anchor::Stretch, {0, 0});
    // The backdrop takes the touches, while the rays drawn on it are left out of raycasts.
    Kit::ScreenBackdrop(screen).raycastTarget = true;
    Image& rays = Kit::Fill(screen, "Rays", Kit::Theme::Hex(0xFFFFFF, 0.06f), Anchor::Centre, {2400, 2400});
    rays.sprite = Sprite::Load("images/stage/rays");
    rays.raycastTarget = false;
    root.Add<BattleSelector>().screen = &screen;
}
