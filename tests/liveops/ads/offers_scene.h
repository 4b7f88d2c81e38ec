#pragma once

/// Builds the popup window with its templates and the two video offers into the world being built. Apart from the
/// fixtures, since the popups' namespace cannot meet the HTTP test server's headers in one file.
void BuildOffersScene();
