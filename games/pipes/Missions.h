#pragma once
// The missions screen: builds the progress records when it opens and shows
// each mission button locked or open.
#include <vector>

#include "engine/core/Object.h"

namespace Pipes {

class Mission;

class Missions : public engine::Component {
    ENGINE_TYPE(Missions)
public:
    bool enableLockFeature = true;

    void Awake() override;
    void Start() override;
    void SetUpMissionsFeatures();
    static Mission* FindMissionById(int ID, const std::vector<Mission*>& missions);
};

}  // namespace Pipes
