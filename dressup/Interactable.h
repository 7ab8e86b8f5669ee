#pragma once
// Something in the scene the child can play with: Interact runs its reactions.
#include "engine/core/Object.h"

class ReactionCollection;

class Interactable : public engine::Component {
    ENGINE_TYPE(Interactable)
public:
    // content
    engine::Transform* interactionLocation = nullptr;        // not used
    ReactionCollection* defaultReactionCollection = nullptr;

    Interactable();
    void Interact();
};
