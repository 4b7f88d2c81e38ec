#pragma once

/// Registers the type names of the audio service's authored objects, as their files name them under "type". A
/// plain call for the app's type registration, made before any sound is loaded.
void RegisterAudioTypes();
