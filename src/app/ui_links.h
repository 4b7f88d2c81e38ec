#pragma once

/// Connects the rules below the UI to the screens that show their outcomes: the level-up popup.
void LinkUi();
