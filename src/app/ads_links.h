#pragma once

/// Connects the features below the ads service to it: the first-interstitial delay of a new player section comes from
/// its remote variable, and the post-pack super-pack offer asks the service for its video. Called once at start-up,
/// before the save store wakes.
void LinkAds();
