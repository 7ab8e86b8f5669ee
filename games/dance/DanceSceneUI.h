#pragma once
// The free-dance screen of the swipe dance: waiting music and hints until the
// first swipe, then a song to dance to; each move class lights a marker the first
// time it is danced, worth 30 coins when the song ends, doubled by a rewarded ad.
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"

namespace engine {
class Animator;
class AudioClip;
class AudioSource;
class MeshRenderer;
namespace ui {
class FilledImage;
class Label;
}  // namespace ui
}  // namespace engine
class DanceAction;

class DanceSceneUI : public engine::Component {
    ENGINE_TYPE(DanceSceneUI)
public:
    enum class DanceState { DanceReady = 0, Dance = 1, DanceEndReady = 2, DanceEnd = 3 };
    static constexpr int kClasses = 3;          // move classes, one marker each
    static constexpr int kMarkerCoins = 30;     // coins per lit marker
    static constexpr float kEndPose = 5;        // seconds before the song's end that the end pose begins
    static constexpr float kEndPanel = 5;       // seconds from the end pose to the reward
    static constexpr float kFirstHint = 3;      // seconds before the first hint
    static constexpr float kHintEvery = 5;      // seconds between hints

    // content
    DanceState _current_state = DanceState::DanceReady;
    DanceAction* playAction = nullptr;
    engine::AudioSource* soundMain = nullptr;         // its play position is the song's
    engine::GameObject* musicPlayer = nullptr;        // its sound players play the music
    std::shared_ptr<engine::AudioClip> danceChip;     // the song
    engine::GameObject* playPanel = nullptr;
    engine::ui::FilledImage* progressBar = nullptr;   // the song's progress
    std::vector<engine::GameObject*> topAdditions;    // markers on the play panel, by move class
    std::vector<engine::GameObject*> endAdditions;    // and on the end panel
    engine::GameObject* guideHand = nullptr;
    engine::Animator* guideAnim = nullptr;
    engine::GameObject* endPanel = nullptr;
    engine::ui::Label* coinsLbl = nullptr;
    engine::GameObject* doubleButton = nullptr;
    engine::Transform* particleParent = nullptr;
    std::vector<std::string> additionParticle;        // effect templates, by move class
    engine::MeshRenderer* backgroundRender = nullptr; // the wall behind the dancer
    std::vector<engine::Color> backgroundColors;
    engine::AudioSource* AudioSet = nullptr;          // plays the clicks and the coins
    std::shared_ptr<engine::AudioClip> ClickClip;
    std::shared_ptr<engine::AudioClip> CoinClip;

    // state
    int a = 0;        // the next move to hint
    int score = 0;    // markers lit

    void Awake() override;
    void Start() override;
    void Update() override;
    void Publish(engine::Fields& f) const override;

    // Bound to controls.
    void DoubleCoin();
    void ClickBackToHome();
    void SetBackgroundColor(const std::string& _tag);
    void StartGuide(const std::string& _tag);
    void HideGuide();
    void AddAddition() {}
    // Called by the swipe reader for each danced move.
    void StartDance(int _tag);
    // The song's play position and length; 0 without a sound player or clip.
    float GetCurrentMusicTime() const;
    float GetMusicLength() const;

private:
    void SetState(DanceState state);
    void DanceEnd();
    void PlayMusic(const std::shared_ptr<engine::AudioClip>& clip, bool loop);
    void Play(const std::shared_ptr<engine::AudioClip>& clip);
    engine::Routine Hints();
    bool _doubled = false;   // the doubled reward was paid
    bool _leaving = false;   // the way home has started
};
