/*
 * Turns button presses on the eating screen into calls on EatControl. A food button creates a food
 * from its template under the finger and hands it to TakeFood, after which EatControl moves it; a
 * trick button checks its number and starts the action. Showing one panel hides the other and
 * switches the banner, and the first visit to feeding also starts a looping hand that any food
 * press or a return to the tricks ends.
 */
#include "games/eating/UIEatingScene.h"

#include <charconv>

#include "ads/MobileAdsManager.h"
#include "engine/audio/Audio.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Scene.h"
#include "engine/core/Templates.h"
#include "engine/data/PlayerPrefs.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/ui/ScenePoint.h"
#include "engine/ui/UI.h"
#include "games/eating/EatControl.h"
#include "shell/SceneNames.h"

using engine::GameObject;
using engine::Log;

UIEatingScene::UIEatingScene() {
    Bind("ClickFood", &UIEatingScene::ClickFood);
    Bind("ShowDragPanel", &UIEatingScene::ShowDragPanel);
    Bind("HideDragPanel", &UIEatingScene::HideDragPanel);
    Bind("BackToGameScene", &UIEatingScene::BackToGameScene);
}

void UIEatingScene::Start() {
    // The listener keeps the index by value, since it runs long after the loop has ended.
    for (size_t i = 0; i < FoodButton.size(); ++i)
        if (FoodButton[i]) FoodButton[i]->AddPressListener([this, i] { PressFood(i); });
    if (RandomButton) RandomButton->AddPressListener([this] { PressRandom(); });
    if (GuideHand) GuideHand->gameObject().SetActive(false);
}

void UIEatingScene::Update() {
    if (engine::Input::GetKeyDown(engine::KeyCode::Escape)) BackToGameScene();
}

void UIEatingScene::Click() {
    if (AudioSet && ClickSound) AudioSet->PlayOneShot(ClickSound);
}

void UIEatingScene::PressFood(size_t index) {
    Click();
    HideGuide();
    Log::Info("Press === ");
    if (index >= Foods.size()) {
        Log::Warning("UIEatingScene: food button " + std::to_string(index) + " has no food (" +
                     std::to_string(Foods.size()) + " foods)");
        return;
    }
    CreateFood(Foods[index]);
}

void UIEatingScene::PressRandom() {
    Click();
    HideGuide();
    Log::Info("Random Press === ");
    if (RandomFoods.empty()) {
        Log::Warning("UIEatingScene: no foods for the random button");
        return;
    }
    CreateFood(RandomFoods[size_t(engine::Random::Range(0, int(RandomFoods.size())))]);
}

void UIEatingScene::CreateFood(const std::string& path) {
    engine::Camera* cam = engine::Camera::main();
    if (!cam || !EatSet) return;
    // Uses the same depth point as EatControl's drag, so the food appears on the plane it will
    // move in. The position is not clamped here; EatControl::Update does that on its next held
    // frame.
    const float depth = cam->WorldToScreenPoint(EatControl::DragDepthPoint).z;
    engine::Vector2 finger = engine::Input::mousePosition();
    MovePos = cam->ScreenToWorldPoint({finger.x, finger.y, depth});
    GameObject* food = engine::Templates::Instantiate(path, MovePos, engine::Quaternion::identity());
    if (!food) return;  // the warning names the path
    EatSet->TakeFood(food);
}

void UIEatingScene::ClickFood(const std::string& Id) {
    Click();
    int n = 0;
    auto [end, err] = std::from_chars(Id.data(), Id.data() + Id.size(), n);
    // The whole text must be a number: "3x" parses as 3 but stops before the x and is refused, and
    // empty text gives an error.
    if (err != std::errc() || end != Id.data() + Id.size()) {
        Log::Warning("UIEatingScene: the action \"" + Id + "\" is not a number");
        return;
    }
    Log::Info("Id == " + std::to_string(n));
    if (!EatSet) return;
    // PlayAction does not check that a state exists; it would set the trigger and announce the
    // number to the props anyway.
    if (!EatSet->HasAction(n)) {
        Log::Warning("UIEatingScene: the character has no action " + std::to_string(n));
        return;
    }
    EatSet->PlayAction(n);
}

void UIEatingScene::ShowDragPanel() {
    Click();
    if (DragEatPanel) DragEatPanel->SetActive(true);
    if (ClickEatPanel) ClickEatPanel->SetActive(false);
    // The key is written as soon as the guide is due, so leaving halfway through does not bring it
    // back next time.
    if (engine::PlayerPrefs::GetInt(GuideKey, 0) == 0) {
        engine::PlayerPrefs::SetInt(GuideKey, 1);
        StartGuide();
    }
    if (MobileAdsManager* ads = MobileAdsManager::Instance.get()) ads->HideBannerAds();
}

void UIEatingScene::HideDragPanel() {
    Click();
    HideGuide();
    if (DragEatPanel) DragEatPanel->SetActive(false);
    if (ClickEatPanel) ClickEatPanel->SetActive(true);
    if (MobileAdsManager* ads = MobileAdsManager::Instance.get()) ads->ShowBannerAds(BannerAnchor);
}

void UIEatingScene::StartGuide() {
    if (!GuideHand || !StartPos) return;
    const engine::Vector2 from = GuideHand->AnchoredPositionAt(
        StartPos->ScreenRect().center());
    // If the end point is gone or has no position on the screen, the hand stays at its start
    // instead of moving.
    engine::Vector2 to = from;
    if (GameObject* end = EndPos.get())
        if (auto over = engine::ui::AnchoredPositionOver(*GuideHand, end->transform().position())) to = *over;
    GuideHand->anchoredPosition = from;
    GuideHand->gameObject().SetActive(true);
    // The tween repeats without end, so it holds a weak reference and does nothing once the hand
    // is destroyed.
    engine::Weak<engine::ui::Widget> hand(GuideHand);
    _guide = engine::Tween::Float(GuideHand->gameObject(), 0, 1, GuideTime,
                                  [hand, from, to](float t) {
                                      if (engine::ui::Widget* w = hand.get())
                                          w->anchoredPosition = from + (to - from) * t;
                                  })
                 .SetLoops(-1, engine::LoopType::Restart);
}

void UIEatingScene::HideGuide() {
    // Runs on each food press, so it must cost nothing when no guide is on. GuideShown also proves
    // GuideHand and StartPos non-null for the lines below.
    if (!GuideShown()) return;
    // Killed first, or the loop would go on moving the hand after it was put back.
    _guide.Kill();
    GuideHand->anchoredPosition =
        GuideHand->AnchoredPositionAt(StartPos->ScreenRect().center());
    GuideHand->gameObject().SetActive(false);
}

bool UIEatingScene::GuideShown() const { return GuideHand && StartPos && GuideHand->gameObject().activeSelf(); }

void UIEatingScene::BackToGameScene() {
    if (_leaving) return;  // a second tap while an ad is open
    _leaving = true;
    MobileAdsManager* ads = MobileAdsManager::Instance.get();
    // Without an interstitial ready, the way home must not wait for one, so the scene is loaded
    // directly.
    if (ads && ads->IsInterstitialReady())
        ads->ShowInterstitialAds(SceneNames::Home);
    else
        engine::SceneManager::LoadScene(SceneNames::Home);
}

void UIEatingScene::Publish(engine::Fields& f) const {
    f.Add("guide", GuideShown());
    f.Add("feeding", DragEatPanel && DragEatPanel->activeSelf());
}
