/*
 * Start takes over the scene name, picks a tip to match and starts a coroutine that loads the
 * scene in the background. The coroutine hands _fillTarget to LoadingBar, and Update moves the bar
 * by the same value.
 */
#include "shell/UILoading.h"

#include "engine/core/Random.h"
#include "shell/LoadingBar.h"
#include "shell/PlayerPrefsKey.h"

namespace {
// The references are to members of the component, not to locals of Start, since the coroutine can
// go on after Start has returned.
engine::Routine Load(UILoading& self, std::shared_ptr<engine::AsyncLoad>& op, float& target,
                     engine::ui::FilledImage* bar) {
    op = engine::SceneManager::LoadSceneAsync(self.SceneName);
    // Set right after the load begins, so that a quick load does not replace the screen at once.
    op->allowSceneActivation = false;
    co_await LoadingBar::FollowLoad(op, bar, target);
}
}  // namespace

void UILoading::Start() {
    if (LoadingImage) LoadingImage->fillAmount = 0;
    SceneName = PlayerPrefsKey::NextScene;
    const auto& tips = SceneName == "DestroyScene" ? infoDescription2 : infoDescription;
    if (LoadingInfo && !tips.empty()) LoadingInfo->text = tips[size_t(engine::Random::Range(0, int(tips.size())))];
    StartCoroutine(Load(*this, _asyncOperation, _fillTarget, LoadingImage));
}

void UILoading::Update() { LoadingBar::MoveFill(LoadingImage, _fillTarget, ProgressBarSpeed); }

void UILoading::Publish(engine::Fields& f) const {
    f.Add("SceneName", SceneName);
    f.Add("fillTarget", _fillTarget);
    f.Add("fill", LoadingImage ? LoadingImage->fillAmount : 0.f);
}
