#pragma once

class Scene;

/// Builds the phone's services into the main scene: the local notifications with their authored list, and the push
/// registration.
void BuildDeviceServices(Scene& scene);
