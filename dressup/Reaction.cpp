/*
 * Runs the reaction immediately, so the runner is not used here.
 */
#include "dressup/Reaction.h"

void Reaction::React(engine::Component&) { ImmediateReaction(); }
