#pragma once

/// The sorting order of the main scene's screen canvases, lowest first: what a higher layer shows covers what a
/// lower one does, and takes the touches first. The ads' own pages sort above all of them.
namespace Kit::CanvasOrder {

inline constexpr int Screens = 0;
inline constexpr int InputBlocker = 100;
inline constexpr int TabBar = 200;
inline constexpr int Popups = 300;
inline constexpr int Transitions = 400;

}  // namespace Kit::CanvasOrder
