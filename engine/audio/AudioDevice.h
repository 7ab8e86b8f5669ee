#pragma once
// The desktop's sound hardware through SDL2: the output device that plays the
// engine's mixer, and the capture devices the microphone records from. A
// headless run opens neither: its mix follows the simulated clock and its
// microphone is MicrophoneFeed.
//
// Threads: SDL calls the output and capture callbacks on its audio thread; the
// output callback only runs Mixer().Mix, the capture callback only copies
// samples into a locked ring that the main thread empties once per frame.
#include <cstddef>
#include <string>
#include <vector>

namespace engine {

// Opens the default output (float stereo at 44100 Hz) playing Mixer(); from then
// on the device moves the mix, not the simulated clock. Also makes the system's
// microphones the ones the game records from. False (and a warning) when there
// is no output: the mix then goes on with the clock, unheard.
bool OpenAudioDevice();
// Closes the output and any capture device and lets SDL's audio go.
void CloseAudioDevice();
// True while the output device plays the mixer.
bool AudioDeviceIsOpen();
// True between OpenAudioDevice and CloseAudioDevice: the microphone is the system's.
bool DesktopAudio();

// --- used by the microphone ---

// Names of the system's capture devices; empty when there are none or SDL's audio is not running.
std::vector<std::string> CaptureDeviceNames();
// Starts capturing mono float samples at `frequency` Hz from `name` ("" or the first name: the default); false (and a warning) when it cannot.
bool OpenCapture(const std::string& name, int frequency);
// Moves up to `max` captured samples, oldest first, into `out`; how many it moved.
std::size_t ReadCapture(float* out, std::size_t max);
// Stops capturing and forgets what was not read.
void CloseCapture();

}  // namespace engine
