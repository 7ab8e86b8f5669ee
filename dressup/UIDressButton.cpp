/*
 * Walks both lists by one index on each enable, skipping null or absent entries.
 */
#include "dressup/UIDressButton.h"

void UIDressButton::OnEnable() {
    for (size_t i = 0; i < Buttons.size(); ++i) {
        if (Buttons[i]) Buttons[i]->sprite = NormalSprite;
        if (i < ButtonsAni.size() && ButtonsAni[i]) ButtonsAni[i]->SetEnabled(false);
    }
}
