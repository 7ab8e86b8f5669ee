#pragma once
// A reaction: a content object that a scene's ReactionCollection sets up when the
// scene starts and runs when a button or an interaction asks. Reactions live for
// the run, so they hold scene objects only weakly.
#include <memory>

namespace engine {
class Component;
}

class Reaction : public std::enable_shared_from_this<Reaction> {
public:
    virtual ~Reaction() = default;
    // Sets the reaction up for the scene that starts (SpecificInit).
    virtual void Init() { SpecificInit(); }
    // What a reaction prepares when its scene starts; nothing unless overridden.
    virtual void SpecificInit() {}
    // Runs the reaction; `runner` runs what has to wait (ImmediateReaction at once here).
    virtual void React(engine::Component& runner);
    // What the reaction does.
    virtual void ImmediateReaction() = 0;
};
