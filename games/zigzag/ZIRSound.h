#pragma once
// The zigzag runner's sounds play on the sound player of one tagged object
// (the game controller's by default), so one volume switch covers them all.
#include <memory>
#include <string>

namespace engine {
class AudioClip;
}

namespace Zigzag {

// Plays `clip` once on the sound player of the first object tagged `tag`;
// nothing when the tag is empty, the clip missing or no such player exists.
void PlayOnTagged(const std::string& tag, const std::shared_ptr<engine::AudioClip>& clip);

}  // namespace Zigzag
