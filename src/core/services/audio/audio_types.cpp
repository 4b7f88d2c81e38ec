/*
 * Ties the type name "AudioData" to the class it loads.
 */
#include "core/services/audio/audio_types.h"

#include "core/services/audio/audio_data.h"

void RegisterAudioTypes() { Types::Register<Audio::Data::AudioData>("AudioData"); }
