#pragma once

class Scene;

/// A scene of the home shop alone: the state and camera managers, a light, and the room with the shop in it. It lets
/// the shop be played and looked at before it joins the main scene.
void BuildShopScene(Scene& scene);

/// Points the state manager's start at the shop, and the shop at the start's Money test.
void LinkHomeShop();
