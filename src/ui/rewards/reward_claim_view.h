#pragma once

class Object;
class RewardClaimUI;

/// Builds the claim list on a canvas of its own at `sortingOrder`: the Home tab's gift button under the top bar,
/// the list panel with a cell per waiting reward, and the catcher animation's backdrop and sliding button. Call it
/// while a scene is built, after the home shop.
RewardClaimUI& MakeRewardClaimUI(Object& parent, int sortingOrder);
