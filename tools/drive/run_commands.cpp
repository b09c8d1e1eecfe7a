#include "run_commands.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <ctime>
#include <map>

#include "extra_targets.h"
#include "fist_dodge.h"
#include "run/ui/ui.h"
#include "run/world.h"
#include "run_end_state.h"
#include "shell/game.h"
#include "shell/main.h"
#include "utils/random.h"

namespace bw::drive {

using nlohmann::json;

namespace {
World* liveRun() { return Game::window == "game" || Game::window == "stat" ? World::inst : nullptr; }

Point centre(const DisplayObject& o) {
    Rect b = o.getBounds(nullptr);
    return {b.x + b.width / 2, b.y + b.height / 2};
}
// The status panel and the options button fill the screen's top this far, in points.
constexpr float kInterfaceBand = 120;
// A press on or near the hero starts a swipe, not a shot.
bool overHero(Point p, const Hero& hero) {
    return std::abs(p.x - hero.x) < 60 && p.y > hero.y - 210 && p.y < hero.y + 60;
}
bool onScreen(Point p) {
    return p.x > 10 && p.y > 10 && p.x < Game::GAME_WIDTH - 10 && p.y < Game::GAME_HEIGHT - 10;
}
// A press there would open the options instead of firing (a maraca flies past the pause button).
bool onPauseButton(Point p) {
    for (DisplayObject* o = Main::inst->stage().objectAt(p); o; o = o->parent())
        if (o->name == "pause") return true;
    return false;
}
}  // namespace

json runState() {
    World* w = liveRun();
    if (!w || !w->ui) return nullptr;
    json ammo = json::object();
    for (Weapon weapon : kWeapons) ammo[std::string(weaponKey(weapon))] = w->ui->selector.bullets(weapon);
    int alive = 0;
    for (auto& e : w->enemyArr)
        if (!e->death) ++alive;
    json boss = nullptr;
    if (w->boss && w->boss->row)
        boss = {{"id", w->boss->row->id}, {"hp", w->boss->hp}, {"journal", w->boss->journal}};
    return {{"dist", w->ui->dist},
            {"speed", w->speed},
            {"hp", w->hero->hp},
            {"hpMax", w->hero->hpMax},
            {"pause", w->pause},
            {"shaken", w->gameSp->x != 0 || w->gameSp->y != 0},
            {"runBack", w->runBack},
            {"weapon", std::string(weaponKey(w->hero->attackType))},
            {"ammo", ammo},
            {"enemies", alive},
            {"anyKill", Game::stat.kill > 0},
            {"boss", boss},
            {"bossCount", w->bossCount},
            {"bossActive", w->bossActive},
            {"endHouse", endHouseState(*w)},
            {"results", resultsState()},
            {"offer", w->ui->offer.open()},
            {"reviveGem", w->ui->offer.reviveGem},
            {"gold", w->ui->score},
            {"gem", w->ui->scoreGem}};
}

bool skipDistance(int units) {
    World* w = liveRun();
    if (!w || !w->ui) return false;
    w->ui->dist += units;
    return true;
}

namespace {
// What flies at the hero: the projectile nearest to him that is still ahead of him.
std::optional<Point> nearestShot(const World& w, const Hero& hero) {
    std::optional<Point> aim;
    float best = 1e9f;
    for (auto& p : w.e_bulletArr) {
        auto pic = p->picture();
        if (!pic) continue;
        Point c = centre(*pic);
        float d = c.x - hero.x;
        if (d > 60 && d < best && onScreen(c) && !onPauseButton(c)) {
            best = d;
            aim = c;
        }
    }
    return aim;
}

// In a boss fight: what flies at the hero comes first, then the boss's extra targets, then the boss.
std::optional<Point> bossTarget(const World& w, const Hero& hero) {
    if (auto aim = nearestShot(w, hero)) return aim;
    if (auto extra = mostUrgentTarget(*w.boss)) return centre(*extra->getChildByName("hit"));
    if (auto hit = w.boss->figure().getChildByName("hit")) return centre(*hit);
    return std::nullopt;
}

// A boss shot close to the hero and level with him: shot down before anything else, as a player
// would when bullets come faster than a lane change.
std::optional<Point> incomingShot(const World& w, const Hero& hero) {
    constexpr float kNear = 650, kLevel = 130;
    for (auto& p : w.e_bulletArr) {
        auto pic = p->picture();
        if (!pic) continue;
        Point c = centre(*pic);
        if (c.x - hero.x > 60 && c.x - hero.x < kNear && std::abs(c.y - (hero.y - 80)) < kLevel &&
            onScreen(c))
            return c;
    }
    return std::nullopt;
}

// In a boss fight, before any zombie: the extra target that strikes first, a shot level with the
// hero, then anything else flying at him (a parcel lobbed from on high lands wherever he stands).
std::optional<Point> urgentInFight(const World& w, const Hero& hero) {
    if (auto extra = mostUrgentTarget(*w.boss)) return centre(*extra->getChildByName("hit"));
    if (auto aim = incomingShot(w, hero)) return aim;
    return nearestShot(w, hero);
}
}  // namespace

std::optional<Point> AutoPlayer::bossBottle(const World& w, const Hero& hero) {
    // Points a shot of the weapon in hand covers in a frame (the sniper's strikes at once).
    float perFrame = 1000.f / 30;
    if (hero.attackType == Weapon::Shootgun) perFrame = 3000.f / 30;
    if (hero.attackType == Weapon::Machingun) perFrame = 1500.f / 30;
    if (hero.attackType == Weapon::Sniper) perFrame = 1e6f;
    std::map<const Projectile*, Point> seen;
    std::optional<Point> aim;
    float best = 1e9f;
    for (auto& p : w.e_bulletArr) {
        auto pic = p->picture();
        if (!p->damageBoss || !pic) continue;
        Point c = centre(*pic);
        seen[p.get()] = c;
        float d = c.x - hero.x;
        if (d <= 0 || d >= best) continue;
        Point step{};
        if (auto last = bottles_.find(p.get()); last != bottles_.end())
            step = {c.x - last->second.x, c.y - last->second.y};
        float frames = std::hypot(c.x - hero.x, c.y - hero.y) / perFrame;
        Point ahead{c.x + step.x * frames, c.y + step.y * frames};
        if (!onScreen(ahead) || ahead.y < kInterfaceBand || overHero(ahead, hero)) continue;
        best = d;
        aim = ahead;
    }
    bottles_ = std::move(seen);
    return aim;
}

bool AutoPlayer::dodgeHeavy(const World& w, const Hero& hero) {
    // The hero's box for sweeping shots runs from 160 points above his feet to his feet; a lane step
    // moves him 75 points in a quarter of a second, within 140 points of the road's middle.
    constexpr float kBox = 160, kStep = 75, kReach = 140, kLookAhead = 700;
    constexpr long kStepFrames = 8;
    // Damage that no revolver shot is quick enough to stop: a heart, a piano.
    constexpr int kHeavy = 80;
    if (tick_ - lastSwipe_ < kStepFrames) return false;
    float mid = w.roadY + (w.roadEndY - w.roadY) / 2.f;
    for (auto& p : w.e_bulletArr) {
        if (p->damageBoss || p->damage < kHeavy) continue;
        if (p->x < hero.x || p->x - hero.x > kLookAhead || p->y <= hero.y - kBox || p->y >= hero.y) continue;
        bool canUp = hero.y - kStep >= mid - kReach, canDown = hero.y + kStep <= mid + kReach;
        bool up = (hero.y - p->y < p->y + kBox - hero.y && canUp) || !canDown;
        swipe(hero.x, hero.y - 80, up ? -80.f : 80.f);
        return true;
    }
    return false;
}

void AutoPlayer::tap(float x, float y, int finger) {
    Stage& s = main_.stage();
    s.touch(finger, TouchPhase::Began, {x, y});
    s.touch(finger, TouchPhase::Ended, {x, y});
}

void AutoPlayer::release() {
    if (!down_) return;
    main_.stage().touch(0, TouchPhase::Ended, {float(Game::TOUCH_X), float(Game::TOUCH_Y)});
    down_ = false;
}

void AutoPlayer::swipe(float x, float y, float dy) {
    release();
    Stage& s = main_.stage();
    s.touch(2, TouchPhase::Began, {x, y});
    s.touch(2, TouchPhase::Moved, {x, y + dy / 2});
    s.touch(2, TouchPhase::Ended, {x, y + dy});
    lastSwipe_ = tick_;
}

void AutoPlayer::frame(Random& random) {
    ++tick_;
    World* w = Game::window == "game" ? World::inst : nullptr;
    if (revive && w && w->ui && w->ui->offer.open()) {
        answerOffer(*w);
        return;
    }
    offerSeen_ = -1;
    if (!w || !w->startMove) {
        release();
        return;
    }
    Tutorial& tut = Game::_data->tutorial;
    Hero& hero = *w->hero;
    if (w->pause && w->bossHandShowed) {
        // The swipe hint of the first boss waits for a swipe on the hero.
        if (tick_ - lastSwipe_ > 25)
            swipe(hero.x, hero.y - 80, hero.y > (w->roadY + w->roadEndY) / 2.f ? -80.f : 80.f);
        return;
    }
    if (w->pause) {
        release();
        for (const char* hand : {"tutHand", "tutHand2"})
            if (auto h = w->movieSp->getChildByName(hand)) {
                // A hand points at what to touch: the coin under it, or the zombie it hovers over.
                Point p{h->x, h->y + (std::string(hand) == "tutHand" ? 120.f : -10.f)};
                tap(p.x, p.y, 1);
                return;
            }
        (void)tut;
        return;
    }
    if (w->runBack) {
        release();
        if (tick_ - lastSwipe_ < 25) return;
        for (auto& b : w->barrelArr) {
            if (b->x > hero.x || b->x < hero.x - 450 || std::abs(b->y - hero.y) > 70) continue;
            float dy = hero.posY == 0 ? 90.f : -90.f;
            swipe(hero.x, hero.y - 80, dy);
            return;
        }
        return;
    }
    // The stable: take the ride when it is offered.
    for (auto& box : w->boxArr)
        if (box->tapArea && box->tapArea->name == "speedUp") {
            Point p = centre(*box->tapArea);
            if (onScreen(p) && tick_ - lastTap_ > 5) {
                release();
                tap(p.x, p.y, 1);
                lastTap_ = tick_;
                return;
            }
        }
    // Loot: pick up whatever lies on the screen.
    if (tick_ - lastTap_ > 6) {
        const std::pair<std::vector<std::shared_ptr<Movie>>*, const char*> loot[] = {
            {&w->coinArr, "coin"}, {&w->gemArr, "gem"}, {&w->ringArr, "ring"}, {&w->healthArr, "health"}};
        for (auto& [list, child] : loot)
            for (auto& m : *list) {
                auto c = m->getChildByName(child);
                if (!c || !c->touchable || m->alpha < 1) continue;
                Point p = centre(*c);
                if (!onScreen(p)) continue;
                tap(p.x, p.y, 1);
                lastTap_ = tick_;
                return;
            }
        for (auto& icon : w->weapArr) {
            if (!icon->touchable) continue;
            Point p = centre(*icon);
            if (!onScreen(p)) continue;
            tap(p.x, p.y, 1);
            lastTap_ = tick_;
            return;
        }
    }
    // Change weapons now and then through the selector.
    WeaponSelector& sel = w->ui->selector;
    if (tick_ % 480 == 0 && !sel.openSel && sel.allWeap.size() > 1) {
        release();
        if (auto handle = sel.weaponSelector->getChildByName("hit_selector")) {
            Point p = centre(*handle);
            tap(p.x, p.y, 1);
            selectorAt_ = tick_;
        }
        return;
    }
    if (selectorAt_ >= 0 && tick_ - selectorAt_ == 12) {
        selectorAt_ = -1;
        std::size_t n = sel.allWeap.size();
        if (n > 0) {
            int pick = random.below(int(n));
            if (auto list =
                    std::dynamic_pointer_cast<Container>(sel.weaponSelector->getChildByName("selector")))
                if (auto wep = std::dynamic_pointer_cast<Container>(list->getChildByName("wep")))
                    if (auto slot = std::dynamic_pointer_cast<Container>(
                            wep->getChildByName("wep" + std::to_string(pick + 1))))
                        if (auto hit = slot->getChildByName("hit_weap")) {
                            Point p = centre(*hit);
                            tap(p.x, p.y, 1);
                            return;
                        }
        }
    }
    // Step out of the lane of a fist that falls on the hero.
    if (auto step = fistDodge(*w); step && tick_ - lastSwipe_ > 16) {
        swipe(hero.x, hero.y - 80, *step * 80.f);
        return;
    }
    if (w->bossFightOn() && w->isSpecialLevel && dodgeHeavy(*w, hero)) return;
    // Dodge a projectile that is about to land on the hero, or the row of a ripe flower.
    if (tick_ - lastSwipe_ > 40) {
        float mid = w->roadY + (w->roadEndY - w->roadY) / 2.f;
        for (auto& p : w->e_bulletArr)
            if (std::abs(p->x - hero.x) < 160 && std::abs(p->y - (hero.y - 90)) < 140) {
                swipe(hero.x, hero.y - 80, hero.y > mid ? -80.f : 80.f);
                return;
            }
        if (w->bossFightOn() && heroInRipeRow(*w->boss, hero)) {
            swipe(hero.x, hero.y - 80, hero.y > mid ? -80.f : 80.f);
            return;
        }
    }
    // Aim at the nearest threat: in a boss fight a bottle that wounds the boss, its extra targets and
    // what flies at the hero, then the living enemy closest to the hero, else a crate or a barrel.
    std::optional<Point> aim = w->bossFightOn() ? bossBottle(*w, hero) : std::nullopt;
    if (!aim && w->bossFightOn()) aim = urgentInFight(*w, hero);
    float best = 1e9f;
    const bool shotFirst = aim.has_value();
    for (auto& e : w->enemyArr) {
        if (shotFirst) break;
        if (e->death || e->x > Game::GAME_WIDTH - 10) continue;
        auto hit = e->movie->getChildByName(random.next() < 0.3 ? "hit_head" : "hit");
        if (!hit) hit = e->movie->getChildByName("hit");
        if (!hit) continue;
        float d = e->x - hero.x;
        if (d < best) {
            best = d;
            aim = centre(*hit);
        }
    }
    if (!aim && w->bossFightOn()) aim = bossTarget(*w, hero);
    if (!aim)
        for (auto& b : w->barrelArr)
            if (b->x < Game::GAME_WIDTH - 10) aim = centre(*b);
    if (!aim)
        for (auto& b : w->boxArr)
            if (!b->immortal && b->type != BoxContent::SpeedUp && b->x < Game::GAME_WIDTH - 10)
                aim = centre(*b);
    if (!aim || !onScreen(*aim) || onPauseButton(*aim)) {
        release();
        return;
    }
    Stage& s = main_.stage();
    // Keep the aim off the hero, or the press would start a swipe instead of firing.
    if (std::abs(aim->x - hero.x) < 60) aim->x = hero.x + 70;
    // And below the interface's top band: a high flyer's touch would land on the options button.
    aim->y = std::max(aim->y, kInterfaceBand);
    if (!down_ || tick_ % 30 == 0) {
        release();
        s.touch(0, TouchPhase::Began, *aim);
        down_ = true;
    } else {
        s.touch(0, TouchPhase::Moved, *aim);
    }
}

namespace {
// CPU time of every thread of the process, the rasteriser's workers included: unlike the wall
// clock it does not grow when other programs load the machine.
double processCpuMs() {
    timespec t{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
    return double(t.tv_sec) * 1e3 + double(t.tv_nsec) / 1e6;
}
}  // namespace

json bench(Main& main, Random& random, long frames, const BenchHooks& hooks) {
    AutoPlayer bot(main);
    std::vector<double> stepUs, drawMs, drawCpuMs;
    std::vector<int> calls, quads;
    std::vector<double> fill;
    using clock = std::chrono::steady_clock;
    for (long i = 0; i < frames; ++i) {
        bot.frame(random);
        auto t0 = clock::now();
        hooks.step();
        auto t1 = clock::now();
        const double cpu0 = processCpuMs();
        hooks.drawAndFinish();
        auto t2 = clock::now();
        drawCpuMs.push_back(processCpuMs() - cpu0);
        stepUs.push_back(std::chrono::duration<double, std::micro>(t1 - t0).count());
        drawMs.push_back(std::chrono::duration<double, std::milli>(t2 - t1).count());
        calls.push_back(hooks.drawCalls());
        quads.push_back(hooks.quads());
        fill.push_back(hooks.fill());
    }
    auto at = [](std::vector<double> v, double q) {
        if (v.empty()) return 0.0;
        std::sort(v.begin(), v.end());
        return v[std::min(v.size() - 1, std::size_t(q * double(v.size())))];
    };
    auto median = [](std::vector<int> v) {
        if (v.empty()) return 0;
        std::sort(v.begin(), v.end());
        return v[v.size() / 2];
    };
    auto most = [](const std::vector<int>& v) {
        return v.empty() ? 0 : *std::max_element(v.begin(), v.end());
    };
    return {{"step_us", {{"median", at(stepUs, 0.5)}, {"p99", at(stepUs, 0.99)}}},
            {"draw_ms", {{"median", at(drawMs, 0.5)}, {"p99", at(drawMs, 0.99)}}},
            {"draw_cpu_ms", {{"median", at(drawCpuMs, 0.5)}, {"p99", at(drawCpuMs, 0.99)}}},
            {"draw_calls", {{"median", median(calls)}, {"max", most(calls)}}},
            {"quads", {{"median", median(quads)}, {"max", most(quads)}}},
            {"fill_screens", {{"median", at(fill, 0.5)}, {"max", at(fill, 1)}}},
            {"texture_mb", hooks.textureMb()}};
}

}  // namespace bw::drive
