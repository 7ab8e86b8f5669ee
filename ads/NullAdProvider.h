#pragma once
// The provider without a network: never ready, every show fails at once.
#include "ads/IAdProvider.h"

class NullAdProvider : public IAdProvider {
public:
    const char* TypeName() const override { return "NullAdProvider"; }
    void Initialize() override {}
    bool IsReady(AdType) override { return false; }
    bool Show(AdType, AdShowCallback callback) override {
        if (callback) callback(ShowResult::Failed);
        return false;
    }
    bool Show(AdType) override { return false; }
    void ShowBanner(int) override {}
    void HideBanner() override {}
    void DestroyBanner() override {}
    void RequestAd(AdType) override {}
};
