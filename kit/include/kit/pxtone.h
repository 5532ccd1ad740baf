// The music library: one tune at a time, streamed while the game runs its
// frames, mixed on the kit's audio output. A tune file holds an Ogg Vorbis
// stream. Only the game thread calls these.
#pragma once

#include "kit/DxLib.h"

// Starts the library: channels (1 or 2), sample rate, bits per sample and
// the output buffer length in seconds. The last two values are accepted and
// ignored. Returns false (and plays nothing) for rates or channel counts it
// cannot use.
bool pxtone_Ready(KitWindow window, int channels, int sampleRate, int bits, float bufferSeconds,
                  int directSound, void* sampleProc);
// The same with new values; the current tune keeps playing at the new rate.
bool pxtone_Reset(KitWindow window, int channels, int sampleRate, int bits, float bufferSeconds,
                  int directSound, void* sampleProc);
void pxtone_Release();

// Makes the file the current tune (replacing any). A file that cannot be
// read or decoded leaves no tune loaded and returns false.
bool pxtone_Tune_Load(void* module, const char* type, const char* path);
bool pxtone_Tune_Start(int startSample, int fadeInMilliseconds);
int pxtone_Tune_Stop();  // silent; returns the sample position reached
bool pxtone_Tune_Release();
void pxtone_Tune_SetLoop(bool loop);       // applies to the next start
void pxtone_Tune_SetVolume(float volume);  // 1.0 full; now and later tunes
bool pxtone_Tune_Fadeout(int milliseconds);
bool pxtone_Tune_IsStreaming();  // a tune is playing and has not ended
