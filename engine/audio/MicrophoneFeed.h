#pragma once
// What the microphone hears in a headless run: sounds that the scripted driver
// or a test queues. While a recording runs, the queue is heard one sound after
// the other at the simulated clock's pace (elapsed unscaled seconds times the
// recording's rate), then silence; nothing is taken off it while no recording
// runs. Every run starts with an empty queue and a microphone present.
#include <cstddef>
#include <string>

namespace engine {

class MicrophoneFeed {
public:
    // Queues the sound of a WAV file (mixed down to mono); "" when queued, else why it could not be read.
    static std::string QueueWav(const std::string& path);
    // Queues a sine tone; false (nothing queued) unless the frequency is above 0, the amplitude within 0..1 and the length 0 or more.
    static bool QueueTone(double freqHz, double amplitude, double seconds);
    // Queues a stretch of silence; false (nothing queued) for a negative length.
    static bool QueueSilence(double seconds);
    // Whether the device has a microphone; without one devices() is empty, Start fails and a running recording ends.
    static void SetAvailable(bool available);
    static bool available();
    // Seconds of queued sound not heard yet.
    static double queuedSeconds();
    // Empties the queue and brings the microphone back (a new run).
    static void Reset();

    // --- used by the microphone ---
    // Writes the next `frames` mono samples at `frequency` Hz into `out`, taking them off the queue.
    static void Read(float* out, std::size_t frames, int frequency);
};

}  // namespace engine
