#pragma once
// A reaction that happens `delay` seconds (game time) after it is asked for: the
// wait runs on the component that asked, so it stops with that component's object.
#include "dressup/Reaction.h"
#include "engine/core/Routine.h"

class DelayedReaction : public Reaction {
public:
    float delay = 0;  // content: seconds between the ask and the reaction

    // Prepares the wait, then SpecificInit.
    void Init() override;
    // Starts the wait on `runner`; ImmediateReaction runs when it is over.
    void React(engine::Component& runner) override;

protected:
    float _wait = 0;  // state: the prepared wait

private:
    static engine::Routine Wait(std::weak_ptr<Reaction> self, float seconds);
};
