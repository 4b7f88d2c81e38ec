#include "ui/level/player_level_ui_view.h"

#include "engine/scene/object.h"
#include "engine/ui/canvas.h"
#include "engine/ui/graphic.h"
#include "engine/ui/label.h"
#include "ui/kit/bars.h"
#include "ui/kit/counters.h"
#include "ui/kit/icons.h"
#include "ui/level/player_level_ui.h"

PlayerLevelUI& MakePlayerLevelUI(Object& parent, Anchor anchor, float width, glm::vec2 offset, int sortingOrder) {
    Object& root = Kit::Rect(parent, "Level", Anchor::Stretch, {0, 0});
    Canvas& canvas = root.Add<Canvas>();
    canvas.overrideSorting = true;
    canvas.sortingOrder = sortingOrder;
    root.Add<CanvasGroup>();

    Kit::LevelCounter badge = Kit::MakeLevelCounter(root, "Frame", anchor, width, offset);
    Object& star = *badge.level->GetObject().Parent();
    auto& ui = root.Add<PlayerLevelUI>();
    ui.frame = badge.bar->GetObject().Parent();
    ui.icon = star.Get<Image>();
    ui.levelText = badge.level;
    ui.fillBar = badge.bar;
    ui.experienceText = badge.bar->label;
    ui.experienceSprite = Kit::SpriteOf(Kit::Icon::Star);
    ui.poolObject = [](Object& container) -> Image& {
        Image& image = Kit::Rect(container, "Flying star", Anchor::Centre, {96, 96}).Add<Image>();
        image.raycastTarget = false;
        return image;
    };
    return ui;
}
