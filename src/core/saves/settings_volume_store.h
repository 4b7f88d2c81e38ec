#pragma once

#include "core/services/audio/volume_store.h"

/// The mixer's volumes as the settings section of the awake save store keeps them.
Audio::VolumeStore SettingsVolumeStore();
