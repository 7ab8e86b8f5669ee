/*
 * Start schedules the destruction once, with life_time as the delay.
 */
#include "shell/effects/partical_destory.h"

void partical_destory::Start() { engine::Destroy(&gameObject(), life_time); }
