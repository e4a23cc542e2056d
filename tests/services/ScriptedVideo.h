#pragma once

// A rewarded video whose rewarded and closed events a test fires, in any order.
#include <functional>
#include <string>

#include "services/RewardedVideoProvider.h"

namespace korv::services::test {

struct ScriptedVideo : RewardedVideoProvider {
    std::function<void()> loaded, rewarded, closed;
    std::function<void(std::string)> failed;
    /// False: every load fails, so no video is ever ready.
    bool fills = true;
    bool isLoaded = false;
    int loads = 0;
    int shows = 0;

    void Initialize(engine::Engine&) override {}
    void SubscribeLoadEvents(std::function<void()> l, std::function<void(std::string)> f) override {
        loaded = std::move(l);
        failed = std::move(f);
    }
    void Load(const std::string&) override {
        ++loads;
        isLoaded = fills;
        if (fills)
            loaded();
        else
            failed("No fill");
    }
    bool IsLoaded() const override { return isLoaded; }
    void SubscribeShowEvents(std::function<void()> r, std::function<void()> c) override {
        rewarded = std::move(r);
        closed = std::move(c);
    }
    void UnsubscribeShowEvents() override { rewarded = closed = nullptr; }
    void Show() override {
        ++shows;
        isLoaded = false;
    }
    void Poll(double) override {}
};

}  // namespace korv::services::test
