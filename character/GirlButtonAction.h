#pragma once
// The pretty girl's two guessing games. Which hand: she hides a sweet in one
// hand and the child points at one; the child is right seven times in ten,
// whichever hand. Rock, paper, scissors: the child picks a sign, she shows one
// of the other two (there is never a draw), then the child's hand shows its sign
// and she laughs when she won or cries when she lost. During a game the menu
// slides away and the camera comes closer; it goes back when the game ends.
#include <memory>
#include <string>

#include "character/PlayerAniController.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"

namespace engine {
class AudioClip;
class AudioSource;
class Animator;
class AudioClip;
}  // namespace engine

class GirlButtonAction : public engine::Component {
    ENGINE_TYPE(GirlButtonAction)
public:
    // The signs, as the child's buttons name them.
    enum Sign { Shitou = 0, Bu = 1, Jiandao = 2 };  // rock, paper, scissors
    static constexpr int RightInHundred = 70;        // the child guesses the hand right on a draw below this
    static inline const engine::Vector3 CameraIn{0, 2, -8};
    static inline const engine::Vector3 CameraOut{0, 1, -10};
    static inline const engine::Vector3 DropPosition{0, 1520, -2292};  // the sweet, under its scaled parent

    // The child's choice from a button's tag; any other tag is rock.
    static Sign SignOf(const std::string& tag);
    // True when sign `a` beats sign `b` (rock beats scissors, scissors paper, paper rock).
    static bool Beats(Sign a, Sign b);

    // content
    engine::GameObject* actionListObj = nullptr;   // the list of the two games
    engine::GameObject* handSelect = nullptr;      // the child's hand buttons
    engine::GameObject* fingerSelect = nullptr;    // the child's sign buttons
    engine::Animator* dropItem = nullptr;          // the sweet ("DropItem")
    engine::Animator* buttonAnim = nullptr;        // the menu's
    engine::Animator* playerFingerAnim = nullptr;  // the child's hand in the sign game
    engine::Animator* girlFingerGame = nullptr;    // the girl's sign, held up beside her ("GuessFinger")
    std::shared_ptr<engine::AudioClip> dropChip, noChip, yesChip, laughChip, cryChip;
    engine::AudioSource* AudioSet = nullptr;            // plays ClickAudio on every button
    std::shared_ptr<engine::AudioClip> ClickAudio;

    // state
    engine::Transform* cameraObj = nullptr;             // tagged "MainCamera", when the scene starts
    engine::Weak<PlayerAniController> playerAni;        // found when the scene starts
    bool playing = false;                               // a game runs: the buttons wait
    int lastDraw = -1;                                  // the which-hand draw, 0 to 99
    bool childRight = false;                            // the last which-hand result
    int childSign = -1, girlSign = -1;                  // the last signs
    bool girlWon = false;

    GirlButtonAction();
    void Start() override;
    void Publish(engine::Fields& f) const override;

    void ShowActionList();
    void HideActionList();
    void GirlGuessHaneButtonClick();
    void SelectHand(const std::string& isLeft);  // "1": the left hand
    void GirlFingerGameButtonClick();
    void SelectFinger(const std::string& tag);
    void MoveInCamera();
    void MoveOutCamera();

private:
    engine::Routine HandGame();
    engine::Routine HandResult(bool left);
    engine::Routine FingerResult();
    bool CanStart();
    void Girl(const std::string& trigger);
    void Play(const std::shared_ptr<engine::AudioClip>& clip, bool repeat);
};
