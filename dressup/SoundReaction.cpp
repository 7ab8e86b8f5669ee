/*
 * Plays the clip once if both source and clip are there.
 */
#include "dressup/SoundReaction.h"

void SoundReaction::ImmediateReaction() {
    if (engine::AudioSource* source = audioSource.get(); source && clip) source->PlayOneShot(clip);
}
