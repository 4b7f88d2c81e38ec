#pragma once

class Scene;
class ShopState;

/// Fits the main scene to the device it runs on: the safe area that the top bar and the tab bar keep inside, the
/// frame-rate cap and the tween engine's size (through the hooks the program installs, see `FPSManager`), the render
/// scale and shadows traded for frame rate, and a main camera that skips the 3D world while a full-screen tab covers
/// it, that is until the home tab is back or the home state is left. Built after the screens it fits.
void BuildDeviceAdaptation(Scene& scene, ShopState& shop);
