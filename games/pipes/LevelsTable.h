#pragma once
// The level-select screen: pages of 12 level buttons for the chosen mission,
// with locks, stars, and a highlight over the last playable level.
#include <string>
#include <vector>

#include "engine/core/Object.h"
#include "engine/ui/UI.h"
#include "games/pipes/TableLevel.h"

namespace Pipes {

class LevelsTable : public engine::Component {
    ENGINE_TYPE(LevelsTable)
public:
    // content
    bool createGroupsPointers = true;
    engine::Transform *groupsParent = nullptr, *pointersParent = nullptr;
    engine::ui::Image* levelBright = nullptr;        // highlight over the last playable level
    std::string starOn, starOff, lockSprite, levelSprite, pointerSprite;
    int levelsPerGroup = 12;
    int columnsPerGroup = 3;
    // state
    static inline std::vector<LevelSelection> levels;  // the buttons' IDs and stars in level order
    TableLevel* lastLevel = nullptr;
    int createdButtons = 0;

    void Start() override;
    void LateUpdate() override;
    engine::Routine Init();
    engine::Routine CreateLevels();
    void SettingUpLevel(TableLevel* tableLevel, int groupIndex);
    void SetLastLevel(TableLevel* level);
    void SetSelectedGroup(int groupIndex);
    void SetStarsScore();
    void ShowLoadingPanel();
    void HideLoadingPanel();
    void Publish(engine::Fields& f) const override;

private:
    std::vector<TableLevel*> _buttons;
};

}  // namespace Pipes
