#pragma once
// The guard that the menus' button operations use. PlayerPrefsKey::IsMouseOveUGUI
// also counts the pointer being over any widget, which the pointer always is while
// a button is pressed (there is one UI layer and its hit test already keeps a press
// from reaching what lies under the top widget); what is left of it for a button is
// the half second after the more-apps page closed, so that the closing tap does not
// press the button behind the page.
namespace MenuGuard {
// True within 0.5 s of game time after the more-apps page closed.
bool Blocked();
}  // namespace MenuGuard
