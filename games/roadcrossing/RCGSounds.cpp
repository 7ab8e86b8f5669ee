/*
 * Finds an object by tag and plays a clip once on its sound player; a missing tag, clip, object or
 * player means silence.
 */
#include "games/roadcrossing/RCGSounds.h"

#include "engine/audio/Audio.h"
#include "engine/core/Random.h"

using namespace engine;

namespace RoadCrossing {

void PlayOnTagged(const std::string& tag, const Clip& clip) {
    if (tag.empty() || !clip) return;
    GameObject* source = GameObject::FindWithTag(tag);
    if (AudioSource* player = source ? source->GetComponent<AudioSource>() : nullptr) player->PlayOneShot(clip);
}

void PlayOneOf(const std::string& tag, const std::vector<Clip>& clips) {
    // The empty list is caught before the draw, which would otherwise index into nothing.
    if (tag.empty() || clips.empty()) return;
    PlayOnTagged(tag, clips[size_t(Random::Range(0, int(clips.size())))]);
}

}  // namespace RoadCrossing
