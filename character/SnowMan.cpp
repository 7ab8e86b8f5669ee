/*
 * Runs a particle effect while a tagged object is inside the trigger, with a one-shot sound at the
 * start.
 */
#include "character/SnowMan.h"

#include "engine/audio/Audio.h"
#include "engine/physics/Physics.h"
#include "engine/render/ParticleSystem.h"

void SnowMan::OnTriggerEnter(engine::Collider& other) {
    // Without particles the sound is skipped too.
    if (other.gameObject().tag != "Player" || !Partic1) return;
    Partic1->Play();
    if (AudioSet && SnowAudio) AudioSet->PlayOneShot(SnowAudio);
}

void SnowMan::OnTriggerExit(engine::Collider& other) {
    if (other.gameObject().tag == "Player" && Partic1) Partic1->Stop();
}

void SnowMan::Publish(engine::Fields& f) const { f.Add("snowing", Partic1 && Partic1->isPlaying()); }
