/*
 * Builds the level buttons of Mission::selectedMission inside a coroutine and fits them to the
 * player's records. Start clears the old list, shows the star total and starts Init, which waits
 * for CreateLevels before it initialises the ScrollSlider. CreateLevels opens a page per
 * levelsPerGroup buttons and hands each button to SettingUpLevel, which applies the lock and stars
 * and remembers the last playable one. From then on LateUpdate keeps the highlight on that button.
 * Taps on buttons and pointers are passed on to UIEvents.
 */
#include "games/pipes/LevelsTable.h"

#include <cstdio>

#include "engine/core/Log.h"
#include "games/pipes/DataManager.h"
#include "games/pipes/Group.h"
#include "games/pipes/Mission.h"
#include "games/pipes/ScrollSlider.h"
#include "games/pipes/UIEvents.h"
#include "shell/MenuWidgets.h"

using engine::GameObject;
using engine::Log;
namespace ui = engine::ui;

namespace Pipes {

void LevelsTable::Start() {
    // The list is static and outlives the screen, so the former mission's entries go now, a frame
    // before CreateLevels refills it.
    levels.clear();
    SetStarsScore();
    ShowLoadingPanel();
    StartCoroutine(Init());
}

engine::Routine LevelsTable::Init() {
    // ScrollSlider has to wait for the pages and for currentGroupIndex, which SettingUpLevel sets
    // while the buttons are made.
    co_await CreateLevels();
    if (ScrollSlider::instance) ScrollSlider::instance->Init();
    HideLoadingPanel();
}

namespace {
std::string TwoDigits(int n) {
    char b[16];
    std::snprintf(b, sizeof b, "%02d", n);
    return b;
}
}  // namespace

engine::Routine LevelsTable::CreateLevels() {
    // The loop below never yields, so this frame is the loading panel's chance to appear first.
    co_await engine::WaitFrames(1);
    levels.clear();
    _buttons.clear();
    const auto& mission = Mission::selectedMission;
    engine::Transform* page = nullptr;
    int pageIndex = -1;
    const float cellW = 220, cellH = 105;
    for (int i = 0; i < int(mission.levels.size()); ++i) {
        // With 12 buttons to a page, i = 0, 12 and 24 open pages 0, 1 and 2, named Group-01 to
        // Group-03.
        if (i % levelsPerGroup == 0 && groupsParent) {
            ++pageIndex;
            auto& g = ui::Create<ui::Panel>("Group-" + TwoDigits(pageIndex + 1), *groupsParent);
            g.color = engine::Color::clear();
            g.raycastTarget = false;
            g.gameObject().tag = "Group";
            g.gameObject().AddComponent<Group>().Index = pageIndex;
            page = &g.transform();
            if (createGroupsPointers && pointersParent) {
                auto& p = ui::Create<ui::Button>("Pointer-" + TwoDigits(pageIndex + 1), *pointersParent);
                p.Place({0.5f, 0.5f}, {0, 0}, {64, 64});
                auto& dot = p.gameObject().AddComponent<ui::Image>();
                dot.Place({0.5f, 0.5f}, {0, 0}, {64, 64});
                dot.sprite = pointerSprite;
                p.gameObject().tag = "Pointer";
                auto& pointer = p.gameObject().AddComponent<Pointer>();
                pointer.group = g.gameObject().GetComponent<Group>();
                // Held weakly, so the listener keeps no raw address of a Pointer that may be
                // destroyed.
                p.AddListener([ptr = engine::Weak<Pointer>(&pointer)] {
                    if (UIEvents::instance) UIEvents::instance->PointerButtonEvent(ptr.get());
                });
            }
        }
        // Without groupsParent no page is ever made, and the table stays empty.
        if (!page) break;
        const int slot = i % levelsPerGroup, col = slot % columnsPerGroup, row = slot / columnsPerGroup;
        auto& b = ui::Create<ui::Button>("Level-" + std::to_string(i + 1), *page);
        // Columns are centred on 0 and rows go down from 187.5: with 3 columns, slot 7 is column
        // 1, row 2, placed at (0, -62.5).
        b.Place({0.5f, 0.5f}, {(float(col) - float(columnsPerGroup - 1) / 2) * (cellW + 40), 187.5f - float(row) * (cellH + 20)},
                {cellW, cellH});
        b.color = MenuWidgets::Paper;
        auto& level = b.gameObject().AddComponent<TableLevel>();
        level.ID = i + 1;
        auto& lock = ui::Create<ui::Image>("Lock", b);
        lock.Place({0.5f, 0.5f}, {0, 0}, {80, 80});
        lock.sprite = lockSprite;
        lock.raycastTarget = false;
        auto& title = MenuWidgets::AddLabel(b.transform(), "LevelTitle", "", {0.5f, 0.5f}, {0, 18}, {180, 60}, 44);
        title.bold = true;
        // Title and stars start hidden behind the lock; SettingUpLevel swaps them in for an
        // unlocked level, so a level without a record looks locked.
        title.gameObject().SetActive(false);
        auto& stars = ui::Create<ui::Panel>("Stars", b);
        stars.Place({0.5f, 0.5f}, {0, -30}, {150, 40});
        stars.color = engine::Color::clear();
        stars.raycastTarget = false;
        const char* names[3] = {"FirstStar", "SecondStar", "ThirdStar"};
        for (int k = 0; k < 3; ++k) {
            auto& s = ui::Create<ui::Image>(names[k], stars);
            s.Place({0.5f, 0.5f}, {float(k - 1) * 45, 0}, {40, 40});
            s.sprite = starOff;
            s.raycastTarget = false;
        }
        stars.gameObject().SetActive(false);
        // Must come before the push below, which copies the starsNumber set here.
        SettingUpLevel(&level, pageIndex);
        levels.push_back({level.ID, level.starsNumber});
        _buttons.push_back(&level);
    }
    createdButtons = int(_buttons.size());
    Log::Info(mission.levels.empty() ? "There are no Levels in this Mission" : "New levels have been created");
}

void LevelsTable::SettingUpLevel(TableLevel* tableLevel, int groupIndex) {
    if (!tableLevel) return;
    auto* data = DataManager::instance;
    MissionData* m = data && data->filterdMissionsData
                         ? DataManager::FindMissionDataById(Mission::selectedMission.ID, &*data->filterdMissionsData)
                         : nullptr;
    if (!m) {
        Log::Info("Null MissionData");
        return;
    }
    const LevelData* record = m->FindLevelDataById(tableLevel->ID);
    const LevelData* next = m->FindLevelDataById(tableLevel->ID + 1);
    if (!record) {
        Log::Info("Null LevelData");
        return;
    }
    tableLevel->isLocked = record->isLocked;
    // Added before the locked check, so taps on locked levels reach LevelButtonEvent too, with
    // isLocked already set.
    if (auto* b = tableLevel->GetComponent<ui::Button>())
        b->AddListener([t = engine::Weak<TableLevel>(tableLevel)] {
            if (UIEvents::instance) UIEvents::instance->LevelButtonEvent(t.get());
        });
    if (record->isLocked) return;
    // The last playable level is an unlocked one followed by a locked one, or the mission's final
    // level. With levels 1 to 5 unlocked and 6 locked, level 5 is chosen; if several qualify, the
    // latest one set up wins.
    if ((!next && tableLevel->ID == int(Mission::selectedMission.levels.size())) || (next && next->isLocked)) {
        SetLastLevel(tableLevel);
        SetSelectedGroup(groupIndex);
    }
    auto& t = tableLevel->transform();
    if (auto* s = t.Find("Stars")) s->gameObject().SetActive(true);
    if (auto* l = t.Find("Lock")) l->gameObject().SetActive(false);
    if (auto* title = t.Find("LevelTitle")) {
        title->gameObject().SetActive(true);
        if (auto* label = title->gameObject().GetComponent<ui::Label>()) label->text = std::to_string(tableLevel->ID);
    }
    tableLevel->starsNumber = record->starsNumber;
    const int stars = int(record->starsNumber);
    const char* names[3] = {"Stars/FirstStar", "Stars/SecondStar", "Stars/ThirdStar"};
    for (int k = 0; k < 3; ++k)
        if (auto* s = t.Find(names[k]))
            if (auto* img = s->gameObject().GetComponent<ui::Image>()) img->sprite = k < stars ? starOn : starOff;
}

void LevelsTable::SetLastLevel(TableLevel* level) {
    lastLevel = level;
    if (levelBright && level) levelBright->SetEnabled(true);
}

void LevelsTable::LateUpdate() {
    // The highlight follows its button as the pages slide.
    if (!levelBright || !lastLevel || !lastLevel->alive()) return;
    auto* w = lastLevel->GetComponent<ui::Widget>();
    auto* c = levelBright->canvas();
    if (!w || !c) return;
    // Screen pixels become canvas units by subtracting the canvas corner and dividing by the scale
    // factor; at scale 2, a button 440 pixels wide gives 220, plus 24 for a rim of 12 on each
    // side.
    engine::Rect r = w->ScreenRect(), screen = c->screenRect();
    const float k = c->scaleFactor();
    // Both anchors sit on the canvas corner, so anchoredPosition counts from there and sizeDelta
    // is the full size.
    levelBright->anchorMin = levelBright->anchorMax = {0, 0};
    levelBright->pivot = {0.5f, 0.5f};
    levelBright->anchoredPosition = {(r.x + r.width / 2 - screen.x) / k, (r.y + r.height / 2 - screen.y) / k};
    levelBright->sizeDelta = {r.width / k + 24, r.height / k + 24};
    // When the button's page is inactive the button is not drawn, and the highlight has to vanish
    // with it.
    levelBright->SetEnabled(lastLevel->gameObject().activeInHierarchy());
}

void LevelsTable::SetSelectedGroup(int groupIndex) {
    if (ScrollSlider::instance) ScrollSlider::instance->currentGroupIndex = groupIndex;
}

void LevelsTable::SetStarsScore() {
    if (auto* score = GameObject::Find("Score"))
        if (auto* count = score->transform().Find("StarsCount"))
            if (auto* label = count->gameObject().GetComponent<ui::Label>())
                label->text = Mission::GetStarsCount(Mission::selectedMission);
}

void LevelsTable::ShowLoadingPanel() {
    // HideLoadingPanel uses the same limit, so the two stay paired: 200 levels skip the panel, 201
    // show it.
    if (Mission::selectedMission.levels.size() <= 200) return;
    if (auto* loading = GameObject::Find("Loading"))
        if (loading->transform().childCount() > 0) loading->transform().GetChild(0)->gameObject().SetActive(true);
}

void LevelsTable::HideLoadingPanel() {
    if (Mission::selectedMission.levels.size() <= 200) return;
    if (auto* loading = GameObject::Find("Loading"))
        if (loading->transform().childCount() > 0) loading->transform().GetChild(0)->gameObject().SetActive(false);
}

void LevelsTable::Publish(engine::Fields& f) const {
    f.Add("levels", int(levels.size()));
    f.Add("lastLevel", lastLevel ? lastLevel->ID : -1);
}

}  // namespace Pipes
