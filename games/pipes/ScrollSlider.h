#pragma once
// The level pages side by side in a strip that snaps to one page: arrows,
// page indicators, the arrow keys and swipes turn the pages (looping at the
// ends), and only the pages next to the current one keep their buttons on.
#include <string>
#include <vector>

#include "engine/core/Object.h"
#include "engine/ui/UI.h"

namespace Pipes {

class Group;

class ScrollSlider : public engine::Component {
    ENGINE_TYPE(ScrollSlider)
public:
    // content
    engine::ui::Widget* scrollContent = nullptr;     // the strip that holds the pages
    engine::ui::Button *nextButton = nullptr, *previousButton = nullptr;
    engine::ui::Label* currentGroupText = nullptr;
    std::string pointerEnabled, pointerDisabled;     // indicator pictures
    float lerpSpeed = 8;
    float groupWidthRatio = 1, groupHeightRatio = 1, groupSpacingRatio = 0.3f;
    bool InitOnStart = true;
    bool loop = true;
    // state
    std::vector<engine::GameObject*> groups, pointers;
    int currentGroupIndex = 0;
    bool isLerping = false, isRunning = false;
    float tempLerpSpeed = 256;
    float dragVelocity = 0;                          // canvas units per second, while dragging
    static inline ScrollSlider* instance = nullptr;

    void Awake() override;
    void Start() override;
    void OnDestroy() override;
    void Update() override;
    void Init();
    void CalculateGridLayoutsValues();
    void SnapToGroup();
    void GoToCurrentGroup();
    float CalcualteGroupAnchoredPosition(int group) const;
    void NextGroup();
    void PreviousGroup();
    void OnDragBegin();
    void OnDragEnd();
    void EnableCurrentPointer();
    void DisableCurrentPointer();
    void DisableFarGroups(int groupIndex);
    void Publish(engine::Fields& f) const override;

private:
    float PageStep() const;
    bool _dragging = false;
    engine::Vector2 _lastPointer;
    float _target = 0;
};

}  // namespace Pipes
