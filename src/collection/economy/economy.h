#pragma once

struct PlayerSaveLinks;

/// Registers the economy's authored classes (the four currencies, the level table and the reward kinds) under the
/// names their files give as "type". Call once at start-up, before anything is loaded.
void RegisterEconomyTypes();

/// Fills the player section's currency and level hooks from the currency index and the level table. The other hooks
/// (build version, first-interstitial delay, level-up analytics) belong to other features and are left as they are.
void LinkPlayerSave(PlayerSaveLinks& links);

/// The economy's start-up hooks, run once before the first scene loads: indexes the currency objects, empties the
/// pool cache and fills the player section's hooks (`LinkPlayerSave`). The types must be registered first.
void StartEconomy();
