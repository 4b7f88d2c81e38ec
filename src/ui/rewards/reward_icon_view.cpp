#include "ui/rewards/reward_icon_view.h"

#include "collection/views/card_preview_ui.h"
#include "collection/views/card_view_builder.h"
#include "core/l10n/localized_label.h"
#include "engine/scene/object.h"
#include "engine/ui/graphic.h"
#include "engine/ui/label.h"
#include "ui/kit/anchor.h"
#include "ui/kit/text.h"
#include "ui/kit/theme.h"
#include "ui/rewards/reward_icon_ui.h"

TrophyRoad::UI::RewardIconUI& BuildRewardIcon(Object& parent, std::string name, float side) {
    Object& root = Kit::Rect(parent, std::move(name), Anchor::Centre, {side, side});
    auto& view = root.Add<TrophyRoad::UI::RewardIconUI>();
    auto& icon = Kit::Rect(root, "Icon", Anchor::Centre, {side * 0.68f, side * 0.68f}, {0, side * 0.08f}).Add<Image>();
    icon.preserveAspect = true;
    icon.raycastTarget = false;
    view.rewardImage = &icon;
    // A card stands a little high, so that its name below clears its foot.
    view.cardPreview = &CardViews::BuildCardPreview(root, "Card", {0, side * 0.07f}, side * 0.84f);
    // Under a card its name, under an icon its amount, below the picture.
    Label& amount = Kit::DisplayText(root, "Amount", "", Kit::Theme::Text::Counter, Anchor::Bottom, {side, side * 0.3f},
                                     {0, -side * 0.16f});
    view.rewardText = &amount.GetObject().Add<LocalizedLabel>();
    return view;
}
