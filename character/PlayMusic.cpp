/*
 * Starts the looping music on this object's source, then copies the time scale into its pitch on
 * each update.
 */
#include "character/PlayMusic.h"

#include "engine/core/Time.h"

void PlayMusic::Start() {
    _source = GetComponent<engine::AudioSource>();
    engine::AudioSource* s = _source.get();
    if (!s) return;
    s->clip = BackgroundMusic;
    s->loop = true;
    s->Play();
}

void PlayMusic::Update() {
    if (engine::AudioSource* s = _source.get()) s->pitch = engine::Time::timeScale();
}
