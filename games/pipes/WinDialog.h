#pragma once
// The win dialog: counts the score up while the time left counts down, then
// the stars still standing on the time bar light up one by one.
#include <array>
#include <memory>
#include <string>

#include "engine/audio/AudioClip.h"
#include "engine/core/Object.h"
#include "engine/ui/UI.h"

namespace Pipes {

class WinDialog : public engine::Component {
    ENGINE_TYPE(WinDialog)
public:
    // content
    std::shared_ptr<engine::AudioClip> starSoundEffect;
    engine::GameObject* content = nullptr;                   // what Show and Hide switch (the dialog's animator)
    std::array<engine::ui::Image*, 3> starFading{};          // first, second, third star ("Running": lit)
    std::string starOn, starOff;
    engine::ui::Label *levelTitle = nullptr, *levelScore = nullptr, *levelBestScore = nullptr, *timeText = nullptr;
    int pointsFactor = 4, scorePeriod = 2;                   // the game screen's score steps
    // state
    bool visible = false;
    int score = 0;                                           // counted so far
    int starsLit = 0;
    static inline WinDialog* instance = nullptr;

    void Awake() override;
    void OnEnable() override { Hide(); }
    void OnDestroy() override;
    void Show();
    void Hide();
    void SetLevelTitle(const std::string& value);
    void SetTime(double value);
    void SetScore(double value);
    void SetBestScore(double value);
    int CalculateStarsNumber() const;
    engine::Routine AnimateScoreCoroutine(int timeInSecond);
    engine::Routine FadeStars();
    void Publish(engine::Fields& f) const override;
};

}  // namespace Pipes
