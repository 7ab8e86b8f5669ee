/*
 * Picks a clip from the list, by index or at random, and hands it to PlayOnTagged, which finds the
 * sound player by tag.
 */
#include "games/zigzag/ZIRPlaySound.h"

#include <cstdlib>

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "games/zigzag/ZIRSound.h"

using namespace engine;

namespace Zigzag {

ZIRPlaySound::ZIRPlaySound() {
    // A button passes a text: empty plays one at random, a number plays that one.
    Bind("PlaySound", [this](const std::string& arg) {
        if (arg.empty()) {
            PlaySound();
            return;
        }
        char* end = nullptr;
        const long index = std::strtol(arg.c_str(), &end, 10);
        // Text with no leading number, or with something left after it as in "2x", is refused
        // whole; a plain "2" leaves end on the closing zero.
        if (end == arg.c_str() || *end) {
            Log::Warning("ZIRPlaySound.PlaySound: \"" + arg + "\" is not a number; nothing played");
            return;
        }
        PlaySound(int(index));
    });
}

void ZIRPlaySound::Start() {
    if (playOnStart) PlaySound();
}

void ZIRPlaySound::PlaySound() {
    if (audioList.empty()) return;
    // The empty check comes first because a draw needs at least one index.
    PlaySound(Random::Range(0, int(audioList.size())));
}

void ZIRPlaySound::PlaySound(int index) {
    if (index < 0 || index >= int(audioList.size())) return;
    PlayOnTagged(audioSourceTag, audioList[size_t(index)]);
}

}  // namespace Zigzag
