#pragma once
// The characters' animator controller: the states that the character component
// reads by name and tag, the parameters it sets, and the motions that show them.
#include <memory>

#include "character/PlayerAniController.h"
#include "engine/anim/AnimatorController.h"

// States (tag): "idle" (Idle, the default), "enter" (EnterGame), "listen" (Idle),
// "talk" (Talk); touches (PartsAni): "touchHead" then "touchHead_1", "touchBelly",
// "touchFeet1", "touchFeet2", "turnLeft", "turnRight", "touchJump" (a swipe up),
// "touchLeg", and the dizzy "headFall"; big actions (BigAction): "action1" to
// "action7", "action20", "action21" and their phases ("action4_3", ...). The panda
// adds "dance1" (Music1), "dance2" (Music2) and "fight" (Fight), the pretty girl
// "guessHand" (GuessGame) and the other poses of her guessing games, the mouse
// "otherAction1" to "otherAction7" (BigAction).
std::shared_ptr<engine::AnimatorController> BuildCharacterController(PlayerAniController::PlayerType type,
                                                                     bool touchedOnLegs);
