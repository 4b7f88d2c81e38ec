#pragma once

/// Connects the features below the ads service to it: a new player section takes its first-interstitial delay from
/// the remote variable, and the post-pack super-pack offer and the popups' video offers ask the service for their
/// videos, report the offers to analytics and hear their outcomes. Called once at start-up, before the save store
/// wakes.
void LinkAds();
