/*
 * Finds a tagged object's sound player anew at each call, so no pointer to it is kept between
 * sounds.
 */
#include "games/common/TaggedSound.h"

#include "engine/audio/Audio.h"
#include "engine/core/Object.h"
#include "engine/core/Random.h"

using namespace engine;

namespace TaggedSound {

void PlayOnTagged(const std::string& tag, const std::shared_ptr<AudioClip>& clip) {
    if (tag.empty() || !clip) return;
    GameObject* source = GameObject::FindWithTag(tag);
    if (AudioSource* player = source ? source->GetComponent<AudioSource>() : nullptr) player->PlayOneShot(clip);
}

void PlayOneOf(const std::string& tag, const std::vector<std::shared_ptr<AudioClip>>& clips) {
    if (tag.empty() || clips.empty()) return;
    // The empty list is ruled out above, since it has no valid index; a null clip drawn here is
    // dropped by PlayOnTagged.
    PlayOnTagged(tag, clips[size_t(Random::Range(0, int(clips.size())))]);
}

}  // namespace TaggedSound
