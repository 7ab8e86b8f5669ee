#pragma once
// The characters' bodies, built from primitive shapes. Every body has the same
// skeleton of named parts, so one set of motions fits all:
//
//   <root>/Body                      pivot of the whole body (jumps, turns, falls)
//   Body/Torso, Body/Belly           the belly carries a collider
//   Body/Head                        a collider; ears, eyes, nose and mouth below it
//   Body/Head/EarL, EarR, Mouth      the mouth carries the mouth shapes and the
//   Body/Head/Mouth/nodeA ... nodeU  five control points of the speaking pose
//   Body/ArmL, Body/ArmR             shoulder pivots
//   Body/LeftFeet, Body/RightFeet    colliders
//   Body/TailRoot                    the tail's pivot, with the tail "Tail" (a collider)
//                                    below it, unless the character is touched on
//   Body/Leg                         its legs instead (a collider)
//
// Colliders are on the layer "PlayerAni".
#include "character/PlayerAniController.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"

// How one kind of character looks.
struct CharacterLook {
    enum class Ears { Pointed, Round, Long, None };
    enum class Tail { Thin, Bushy, Thick, Puff, None };
    engine::Color fur, belly, ears, nose, feet;
    Ears earKind = Ears::Pointed;
    Tail tailKind = Tail::Thin;
    bool touchedOnLegs = false;     // a "Leg" collider instead of a "Tail"
    bool snout = false;             // a long muzzle (tyrannosaurus)
    bool hair = false;              // hair and a dress with spring bones (pretty girl)
    engine::Color clothes;          // the dress
    float headSize = 0.95f;
};

// The look of each character type.
CharacterLook LookOf(PlayerAniController::PlayerType type);

// What the rest of the scene needs to reach.
struct BodyParts {
    engine::GameObject* body = nullptr;
    engine::GameObject* head = nullptr;
    engine::GameObject* mouth = nullptr;
    engine::GameObject* nodes[5] = {};  // A, E, I, O, U
};

// Builds the body under `root` (the character's object).
BodyParts BuildBody(engine::GameObject& root, const CharacterLook& look);
