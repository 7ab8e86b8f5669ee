#pragma once
// The eating scene's screen: the feeding panel, whose food buttons put a food
// under the finger as soon as they are pressed, and the tricks panel, whose
// buttons ask the character for numbered actions; the pointing hand that shows
// the drag the first time feeding is ever opened; the banner; the way home.
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Object.h"
#include "engine/tween/Tween.h"

namespace engine {
class AudioClip;
class AudioSource;
namespace ui {
class Button;
class Widget;
}  // namespace ui
}  // namespace engine
class EatControl;

class UIEatingScene : public engine::Component {
    ENGINE_TYPE(UIEatingScene)
public:
    static constexpr const char* GuideKey = "FirstGuideEat";   // 1 once the hand has been shown
    static constexpr float GuideTime = 1.5f;                   // seconds of one pass of the hand
    static constexpr int BannerAnchor = 7;                     // lower centre

    // content
    std::vector<engine::ui::Button*> FoodButton;
    engine::ui::Button* RandomButton = nullptr;
    std::vector<std::string> Foods;                // templates, index-parallel to FoodButton
    std::vector<std::string> RandomFoods;          // templates the random button picks from
    EatControl* EatSet = nullptr;
    engine::ui::Widget* GuideHand = nullptr;
    engine::ui::Widget* StartPos = nullptr;        // where the hand starts, beside it on the screen
    engine::Weak<engine::GameObject> EndPos;       // the scene point the hand moves over
    engine::GameObject* DragEatPanel = nullptr;    // feeding
    engine::GameObject* ClickEatPanel = nullptr;   // tricks
    engine::AudioSource* AudioSet = nullptr;
    std::shared_ptr<engine::AudioClip> ClickSound;
    // state
    engine::Vector3 MovePos;                       // where the last food appeared (world)

    UIEatingScene();
    void Start() override;
    void Update() override;
    void Publish(engine::Fields& f) const override;

    // `Id` is the action number in decimal.
    void ClickFood(const std::string& Id);
    void ShowDragPanel();
    void HideDragPanel();
    void BackToGameScene();

private:
    void PressFood(size_t index);
    void PressRandom();
    void CreateFood(const std::string& path);
    void Click();
    void StartGuide();
    void HideGuide();
    bool GuideShown() const;

    engine::Tween _guide;
    bool _leaving = false;
};
