#pragma once
// The road crossing's sounds play on the sound player of a tagged object (the
// controller's, by default).
#include <memory>

#include "engine/audio/AudioClip.h"
#include "games/common/TaggedSound.h"

namespace RoadCrossing {

using Clip = std::shared_ptr<engine::AudioClip>;
using TaggedSound::PlayOneOf;
using TaggedSound::PlayOnTagged;

}  // namespace RoadCrossing
