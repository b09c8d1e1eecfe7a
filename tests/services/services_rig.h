// The services on the stand-in plug-ins, with the game around them reduced to what they call: the
// continuations, reward results, pop-ups, saves and mutes are recorded, and time moves on demand.
#pragma once

#include <gtest/gtest.h>

#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "engine/assets.h"
#include "engine/events.h"
#include "engine/fake_gpu.h"
#include "engine/stage.h"
#include "engine/timers.h"
#include "host/plugins/stand_ins.h"
#include "services/mobile_ads.h"

namespace bw::test {

// Requests are never answered unless a test answers them.
class SilentHttp : public platform::Http {
public:
    // The id is the count after adding, so ids start at 1 and request `id` sits at index id - 1 of
    // both lists. Nothing is ever erased from them, which keeps old ids valid.
    int send(platform::HttpRequest request, std::function<void(const platform::HttpReply&)> done) override {
        sent.push_back(std::move(request));
        waiting.push_back(std::move(done));
        return int(sent.size());
    }
    // Empties the callback but keeps its place, so later ids do not shift. Answering a cancelled
    // request then fails the test.
    void cancel(int id) override { waiting.at(std::size_t(id - 1)) = nullptr; }
    // Answers request `id` (from 1), as the client does between frames.
    void answer(int id, platform::HttpReply reply) {
        // The callback is taken out before it runs: it may send new requests, which can reallocate
        // the list it was stored in. Its place is left empty, so a second answer to the same id is
        // caught.
        auto done = std::exchange(waiting.at(std::size_t(id - 1)), nullptr);
        ASSERT_TRUE(done) << sent.at(std::size_t(id - 1)).url << " is not waiting";
        done(reply);
    }
    int inFlight() const {
        // An empty callback means answered or cancelled; those that remain are in flight.
        return int(std::count_if(waiting.begin(), waiting.end(), [](const auto& d) { return bool(d); }));
    }
    std::vector<platform::HttpRequest> sent;
    std::vector<std::function<void(const platform::HttpReply&)>> waiting;
};

// The game's own loose pictures, read from the baked assets as the game reads them.
class BakedPictures {
public:
    // Without BRASSWICK_ASSETS the folder is an empty path, and get looks for "textures" under the
    // working directory. folder_ is declared before assets_, so it is ready when passed on.
    explicit BakedPictures(platform::Gpu& gpu)
        : folder_(std::getenv("BRASSWICK_ASSETS") ? std::getenv("BRASSWICK_ASSETS") : ""),
          assets_(gpu, folder_, [](std::function<void()>) {}) {}
    TexturePtr get(const std::string& name) {
        if (withheld.contains(name)) return nullptr;
        std::error_code ec;
        // The error code keeps a missing folder from throwing: the loop then has no entries and
        // the result is null, as for an unknown name.
        for (const auto& entry : std::filesystem::directory_iterator(folder_ / "textures", ec))
            if (AssetManager::assetName(entry.path()) == name)
                return assets_.loadLoosePicture("textures/" + entry.path().filename().string());
        return nullptr;
    }

    std::set<std::string> withheld;  // as if the folder lacked them

private:
    std::filesystem::path folder_;
    AssetManager assets_;
};

inline void bindTap(const std::shared_ptr<DisplayObject>& button, std::function<void()> action) {
    // The button owns this listener, so a shared pointer in it would keep the button alive for
    // ever.
    std::weak_ptr<DisplayObject> self = button;
    button->addEventListener(EventType::Touch, [self, action](Event& e) {
        auto b = self.lock();
        const Touch* t = b ? static_cast<TouchEvent&>(e).getTouch(*b, TouchPhase::Ended) : nullptr;
        // The action runs only if the finger lifts over the button. The locked pointer keeps the
        // button alive until the handler returns, even if the action removes it.
        if (t && b->hitTest(t->locationIn(*b))) action();
    });
}

struct ServicesRig {
    explicit ServicesRig(platform::Kind kind, std::string feedHost = {}, platform::Http* http = nullptr,
                         platform::Mediation* mediation = nullptr)
        : kind(kind),
          stage(std::make_shared<Stage>(1137, 640)),
          root(std::make_shared<Container>()),
          standIns(
              kind, timers, [this](const std::string& l) { debug.push_back(l); }, freshFolder()) {
        stage->addChild(root);
        standIns.attach(*stage);
        // The recording hooks point back at this rig, so it must stay where it was built. The
        // tutorial hook hands out the rig's own object, while writeSO stores a copy of it as it
        // stood at that save.
        ServicesHooks hooks{
            .debug = [this](const std::string& l) { debug.push_back(l); },
            .fault = [this](const std::string& l) { faults.push_back(l); },
            .continuation = [this](const std::string& n) { continuations.push_back(n); },
            .rewardComplete = [this](const std::string& r) { rewards.push_back(r); },
            .showError = [this](const std::string& t) { errors.push_back(t); },
            .writeSO = [this] { savedTutorials.push_back(tutorial); },
            .handleSounds = [this](bool m) { muted = m; },
            .switchModes = [this] { ++switchModes; },
            .tutorial = [this]() -> Tutorial& { return tutorial; },
            .text = [](const std::string& key) { return "text of " + key; },
            .root = [this]() -> Container& { return *root; },
            .layout =
                [] {
                    return StageLayout{1137, 640, 88.5f, 0};
                },
            .texture = [this](const std::string& name) { return pictures.get(name); },
            .bindButton = [](const std::shared_ptr<DisplayObject>& b,
                             std::function<void()> fn) { bindTap(b, fn); },
            .openUrl = [this](const std::string& url) { links.push_back(url); },
            .gpu = [this]() -> platform::Gpu& { return gpu; },
        };
        platform::Plugins plugins = standIns.plugins(http ? *http : silent, feedHost);
        // The same plug-ins again, with the mediation swapped if the caller gave one. The list is
        // positional and must follow the order of the fields in platform::Plugins.
        platform::Plugins chosen{
            plugins.ads,       plugins.consent, mediation ? *mediation : plugins.mediation,
            plugins.analytics, plugins.rating,  plugins.gameServices,
            plugins.http,      plugins.feedHost};
        // Built last, since construction already uses the hooks and plug-ins: with a feed host
        // set, the feed request goes out here.
        services =
            std::make_unique<MobileAdsAndInapps>(hooks, chosen, kind, ConfigAdverts::fromSettings(kind));
    }

    // A folder of its own for the game-services file, empty.
    static std::filesystem::path freshFolder() {
        // The process id keeps test programs running side by side apart, and the counter keeps
        // apart the rigs of one program.
        static int n = 0;
        std::filesystem::path p = std::filesystem::path(::testing::TempDir()) /
                                  ("services_rig_" + std::to_string(::getpid()) + "_" + std::to_string(++n));
        // An earlier process may have had the same id and left its files. The folder is only
        // cleared here, not created.
        std::filesystem::remove_all(p);
        return p;
    }

    // Moves the platform timers on, a display frame at a time.
    void wait(double ms) {
        // Whole frames only, so wait(1) moves time by about 16.7 ms and wait(0) not at all.
        for (double t = 0; t < ms; t += 1000.0 / 60) timers.advance(1000.0 / 60);
    }
    DisplayObject* find(const std::string& name) { return findIn(*stage, name); }
    static DisplayObject* findIn(DisplayObject& o, const std::string& name) {
        // Depth first, an object before its children, so the first of several equal names wins.
        // The pointer is borrowed from the stage and null if nothing matches.
        if (o.name == name) return &o;
        if (auto* c = dynamic_cast<Container*>(&o))
            for (int i = 0; i < c->numChildren(); ++i)
                if (auto* f = findIn(*c->getChildAt(i), name)) return f;
        return nullptr;
    }
    // A press and release on the middle of the object of that name.
    void tap(const std::string& name) {
        DisplayObject* o = find(name);
        ASSERT_NE(o, nullptr) << name << " is not shown";
        Rect b = o->getBounds(nullptr);
        // Bounds taken with nullptr are used as stage coordinates: x 3 and width 44 give 25.
        Point p{b.x + b.width / 2, b.y + b.height / 2};
        stage->touch(0, TouchPhase::Began, p);
        stage->touch(0, TouchPhase::Ended, p);
    }

    // Fields are built in this order and destroyed in reverse. timers must precede standIns, and
    // gpu must precede pictures, because each is handed to the other's constructor.
    platform::Kind kind;
    TimerQueue timers;
    FakeGpu gpu;
    BakedPictures pictures{gpu};
    SilentHttp silent;
    std::shared_ptr<Stage> stage;
    std::shared_ptr<Container> root;
    host::StandIns standIns;
    Tutorial tutorial;
    std::vector<std::string> debug, faults, continuations, rewards, errors, links;
    std::vector<Tutorial> savedTutorials;
    bool muted = false;
    int switchModes = 0;
    // Last, so it is destroyed first, while the stage, plug-ins and records it can reach still
    // exist.
    std::unique_ptr<MobileAdsAndInapps> services;
};

}  // namespace bw::test
