#pragma once
// Sounds that play on the sound player of one tagged object (a game's
// controller, by default), so one volume switch covers a whole game. Nothing
// plays when the tag is empty, the clip is missing, the list is empty or no
// such player exists.
#include <memory>
#include <string>
#include <vector>

namespace engine {
class AudioClip;
}

namespace TaggedSound {

// Plays `clip` once on the sound player of the first object tagged `tag`.
void PlayOnTagged(const std::string& tag, const std::shared_ptr<engine::AudioClip>& clip);
// Plays one clip of `clips`, drawn uniformly, the same way.
void PlayOneOf(const std::string& tag, const std::vector<std::shared_ptr<engine::AudioClip>>& clips);

}  // namespace TaggedSound
