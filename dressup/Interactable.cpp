/*
 * Runs the attached reactions when "Interact" is called; without a collection nothing happens.
 */
#include "dressup/Interactable.h"

#include "dressup/ReactionCollection.h"

Interactable::Interactable() { Bind("Interact", &Interactable::Interact); }

void Interactable::Interact() {
    if (defaultReactionCollection) defaultReactionCollection->React();
}
