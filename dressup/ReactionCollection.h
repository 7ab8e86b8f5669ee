#pragma once
// A list of reactions on a scene object: set up when the scene starts, run in list
// order when React is asked for (a delayed one waits on this object).
#include <memory>
#include <vector>

#include "dressup/Reaction.h"
#include "engine/core/Object.h"

class ReactionCollection : public engine::Component {
    ENGINE_TYPE(ReactionCollection)
public:
    std::vector<std::shared_ptr<Reaction>> reactions;  // content: run-long reactions

    ReactionCollection();
    void Start() override;
    void React();
};
