#pragma once
// An ad provider for tests: each kind can be made ready or not; a show can
// answer at once or wait until the test finishes it; an interstitial stays open
// until the test closes it.
#include <string>
#include <vector>

#include "ads/IAdProvider.h"

namespace testing {

class ScriptedAdProvider : public IAdProvider {
public:
    // settings
    bool ready[4] = {false, false, false, false};  // by AdType
    bool answerAtOnce = true;                     // call back before Show returns
    ShowResult result = ShowResult::Finished;      // what a show answers

    // what happened
    int initializeCalls = 0;
    std::vector<AdType> shows;                     // every Show that began, in order
    std::vector<AdType> requests;                  // RequestAd calls
    std::vector<std::string> bannerCalls;          // "show 7", "hide", "destroy"
    bool interstitialOpen = false;

    void SetReady(AdType type, bool on) { ready[int(type)] = on; }
    void AllReady(bool on) {
        for (bool& r : ready) r = on;
    }

    const char* TypeName() const override { return "ScriptedAdProvider"; }
    void Initialize() override { ++initializeCalls; }
    bool IsReady(AdType type) override { return ready[int(type)]; }

    bool Show(AdType type, AdShowCallback callback) override {
        if (!ready[int(type)]) {
            if (callback) callback(ShowResult::Failed);
            return false;
        }
        shows.push_back(type);
        if (type == AdType::Interstitial) interstitialOpen = true;
        if (answerAtOnce) {
            if (callback) callback(result);
        } else {
            _pending.push_back(std::move(callback));
        }
        return true;
    }
    bool Show(AdType type) override { return Show(type, nullptr); }
    void ShowBanner(int anchor) override { bannerCalls.push_back("show " + std::to_string(anchor)); }
    void HideBanner() override { bannerCalls.push_back("hide"); }
    void DestroyBanner() override { bannerCalls.push_back("destroy"); }
    void RequestAd(AdType type) override { requests.push_back(type); }

    // Answers every show that is waiting, with `r`.
    void FinishPending(ShowResult r) {
        auto pending = std::move(_pending);
        _pending.clear();
        for (auto& cb : pending)
            if (cb) cb(r);
    }
    // The child closes the interstitial.
    void CloseInterstitial() {
        interstitialOpen = false;
        OnInterstitialClosed.Raise();
    }
    int ShowCount(AdType type) const {
        int n = 0;
        for (AdType t : shows) n += t == type;
        return n;
    }

private:
    std::vector<AdShowCallback> _pending;
};

}  // namespace testing
