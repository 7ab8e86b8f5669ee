/*
 * Sets up and runs the listed reactions, skipping empty entries and passing itself as runner.
 */
#include "dressup/ReactionCollection.h"

ReactionCollection::ReactionCollection() { Bind("React", &ReactionCollection::React); }

void ReactionCollection::Start() {
    for (const auto& r : reactions)
        if (r) r->Init();
}

void ReactionCollection::React() {
    for (const auto& r : reactions)
        if (r) r->React(*this);
}
