#pragma once

class LevelUpUI;
class Object;

/// Builds the level-up popup on a canvas of its own at `sortingOrder`, over the whole screen: a dimming backdrop
/// that swallows touches, and a panel with the new level on a star, the reward, and the two button rows. Call it
/// while a scene is built.
LevelUpUI& MakeLevelUpUI(Object& parent, int sortingOrder);
