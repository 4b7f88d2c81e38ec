/*
 * Builds the popup window and its request helper before it adds the two video offers, so the parts
 * that an offer's popup needs are already there when the offers come in.
 */
#include "liveops/ads/offers_scene.h"

#include "engine/scene/object.h"
#include "engine/ui/canvas.h"
#include "liveops/ads/rv_double_reward.h"
#include "liveops/ads/rv_trophy_road_superpack.h"
#include "ui/popup/popup_requests_helper.h"
#include "ui/popup/popup_ui_view.h"

void BuildOffersScene() {
    Object& canvas = Object::Create("Canvas");
    canvas.Add<Canvas>();
    BuildPopupWindow(canvas);
    canvas.AddChild("Templates").Add<UI::Popup::PopupRequestsHelper>();
    Object& offers = Object::Create("Offers");
    offers.Add<Advertising::RVDoubleReward>();
    offers.Add<Advertising::RVTrophyRoadSuperpack>();
}
