/*
 * Adds a camera shake and an entrance sound to the start of the walk, and a delayed roar after its
 * end.
 */
#include "character/stories/MovePrologueTyran.h"

void MovePrologueTyran::OnWalkStart() {
    if (ShakeCamera* s = CameraShake.get()) {
        s->setShakeTime = ShakeTime;
        s->shake();
    }
    if (PlayerAniController* c = character()) c->PlayAudio(EnterSound, true, false);
}

void MovePrologueTyran::OnWalkEnd() {
    // The roar belongs to the entry, not to the finished run: its own call.
    std::shared_ptr<engine::AudioClip> roar = RoarSound;
    // The entry number is kept to compare after the delay: if the roar was set up in entry 3 and
    // entry 4 has begun by then, it stays silent.
    int entry = character() ? character()->entryNumber() : 0;
    // The values are passed as arguments because a coroutine keeps its parameters in its own
    // frame, while captures would be gone with the temporary lambda.
    StartCoroutine([](MovePrologueTyran* self, std::shared_ptr<engine::AudioClip> clip, float delay,
                      int entry) -> engine::Routine {
        co_await engine::WaitForSeconds(delay);
        PlayerAniController* c = self->character();
        if (c && c->entryNumber() == entry) self->PlayOnVoice(clip);
    }(this, roar, RoarDelayTime, entry));
}
