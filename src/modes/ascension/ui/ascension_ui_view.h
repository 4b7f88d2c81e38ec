#pragma once

class Scene;

namespace Ascension::UI {

class AscensionUI;

/// Builds the ascension tab's screen from the kit: its backdrop and heading, the banner for short messages, and its
/// panels in the order they run (final reward, buy, run, card switch, perk).
AscensionUI& BuildAscensionUI(Scene& scene);

}  // namespace Ascension::UI
