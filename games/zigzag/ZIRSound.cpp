/*
 * Looks the sound player up by tag at each call and plays the clip once; an empty tag, null clip
 * or missing player means silence.
 */
#include "games/zigzag/ZIRSound.h"

#include "engine/audio/Audio.h"
#include "engine/core/Object.h"

namespace Zigzag {

void PlayOnTagged(const std::string& tag, const std::shared_ptr<engine::AudioClip>& clip) {
    if (tag.empty() || !clip) return;
    engine::GameObject* source = engine::GameObject::FindWithTag(tag);
    if (!source) return;
    if (auto* player = source->GetComponent<engine::AudioSource>()) player->PlayOneShot(clip);
}

}  // namespace Zigzag
