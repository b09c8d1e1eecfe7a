// The screens that the upper floors register with Game, and the slots of the live ones. Game knows each
// window's tear-down and build steps; what a screen is, the app decides when it registers it.
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>

#include "engine/container.h"

namespace bw {

// What a screen's constructor is given.
struct ScreenArgs {
    int intparam = -1;          // the run: -1 normal, -2 special task, k >= 1 past the k-th boss
    std::string window;         // the results screen: the window current when it was opened
    bool endgamestat = false;   // the results screen after the end house
    bool blackQuadNeeded = false;
    bool showReplayBtn = true;
};

// The saloon offers its news window to the top panel through Game.
class NewsWindowOwner {
public:
    virtual ~NewsWindowOwner() = default;
    virtual void showNewsWindow() = 0;
};

class Screens {
public:
    using Factory = std::function<ContainerPtr(const ScreenArgs&)>;

    // Kinds: "cover", "menu", "shop", "aciv", "minigame", "game", "stat".
    void add(const std::string& kind, Factory factory) { factories_[kind] = std::move(factory); }
    bool has(const std::string& kind) const { return factories_.count(kind) > 0; }
    // A new screen of that kind, or nullptr when the game has none registered.
    ContainerPtr make(const std::string& kind, const ScreenArgs& args) const {
        auto it = factories_.find(kind);
        return it == factories_.end() ? nullptr : it->second(args);
    }

    ContainerPtr slot(const std::string& kind) const {
        auto it = slots_.find(kind);
        return it == slots_.end() ? nullptr : it->second;
    }
    void setSlot(const std::string& kind, ContainerPtr screen) { slots_[kind] = std::move(screen); }

    // Ad continuations ("IniFullStat", "ShowStatAfterAds") and reward receivers, by name.
    void onContinuation(const std::string& name, std::function<void()> fn) { continuations_[name] = std::move(fn); }
    void runContinuation(const std::string& name) const {
        auto it = continuations_.find(name);
        if (it != continuations_.end() && it->second) it->second();
    }

    // The back key in a run: pauses and opens the options overlay; false when the run was paused already.
    void onBackInRun(std::function<bool()> fn) { backInRun_ = std::move(fn); }
    bool backInRun() const { return backInRun_ && backInRun_(); }

private:
    std::function<bool()> backInRun_;
    std::map<std::string, Factory> factories_;
    std::map<std::string, ContainerPtr> slots_;
    std::map<std::string, std::function<void()>> continuations_;
};

}  // namespace bw
