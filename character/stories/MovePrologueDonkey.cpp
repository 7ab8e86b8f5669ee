/*
 * Subscribes to the entry events on a call to Init(), bound by name, instead of in Start().
 */
#include "character/stories/MovePrologueDonkey.h"

MovePrologueDonkey::MovePrologueDonkey() { Bind("Init", &MovePrologueDonkey::Init); }

void MovePrologueDonkey::Init() {
    if (!playerControl) playerControl = engine::GameObject::FindObjectOfType<PlayerAniController>();
    Subscribe();
}
