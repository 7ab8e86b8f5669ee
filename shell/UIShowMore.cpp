/*
 * Shows a prompt for another app when PlayerPrefsKey says one is due, and opens that app's store
 * page on yes. ClickYes leaves the prompt open; Later is what hides it.
 */
#include "shell/UIShowMore.h"

#include "engine/platform/Application.h"
#include "engine/core/Runtime.h"
#include "shell/PlayerPrefsKey.h"

engine::Weak<UIShowMore> UIShowMore::Instance;

namespace {
const bool registered = (engine::Runtime::OnReset([] { UIShowMore::Instance.reset(); }), true);
}

UIShowMore::UIShowMore() {
    Bind("ShowMore", &UIShowMore::ShowMore);
    Bind("ClickYes", &UIShowMore::ClickYes);
    Bind("Later", &UIShowMore::Later);
}

void UIShowMore::Awake() { Instance = this; }

void UIShowMore::ShowMore() {
    // The request comes first in the condition, so it is made even when there is no panel to show.
    if (PlayerPrefsKey::RequestMorePrompt() && MorePanel) MorePanel->SetActive(true);
}

void UIShowMore::ClickYes() { engine::Application::OpenURL("market://details?id=" + AppId); }

void UIShowMore::Later() {
    if (MorePanel) MorePanel->SetActive(false);
}
