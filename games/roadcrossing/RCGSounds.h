#pragma once
// The road crossing's sounds play on the sound player of a tagged object (the
// controller's, by default); nothing plays when the tag is empty, the clip is
// missing or the list is empty.
#include <memory>
#include <string>
#include <vector>

#include "engine/audio/AudioClip.h"

namespace RoadCrossing {

using Clip = std::shared_ptr<engine::AudioClip>;

// Plays `clip` once on the sound player of the first object tagged `tag`.
void PlayOnTagged(const std::string& tag, const Clip& clip);
// Plays one clip of `clips`, drawn uniformly, the same way.
void PlayOneOf(const std::string& tag, const std::vector<Clip>& clips);

}  // namespace RoadCrossing
