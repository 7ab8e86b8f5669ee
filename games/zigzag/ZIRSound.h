#pragma once
// The zigzag runner's sounds play on the sound player of one tagged object
// (the game controller's by default), so one volume switch covers them all.
#include "games/common/TaggedSound.h"

namespace Zigzag {
using TaggedSound::PlayOnTagged;
}  // namespace Zigzag
