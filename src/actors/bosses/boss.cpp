/*
 * Drives a boss from its slow scroll-in to a single death, while subclasses supply the steps
 * between. Steps chain through callbacks of moves, waits and movie labels, which guard() turns
 * into no-ops once `death` is set or the object is gone. Delayed calls carry one of three tags,
 * for steps, the spawn cycle and calls that must always run, so each group can be stopped on its
 * own. Hit takes damage to zero and starts the death; DeathBoss then clears what is pending before
 * the death is shown.
 */
#include "actors/bosses/boss.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <memory>
#include <utility>

#include "actors/actor_clock.h"
#include "actors/bosses/boss_view.h"
#include "actors/damage_roll.h"
#include "actors/hero.h"
#include "actors/run_view.h"
#include "data/data.h"
#include "shell/game.h"

namespace bw {

namespace {
// Bottles of the Twister shot down hurt it by this much.
constexpr int kBottleDamage = 10;
// Damage numbers scatter this far around their point, in points.
constexpr float kNumberScatter = 30;
constexpr double kFlashSeconds = 0.025;
constexpr double kCycleSeconds = 1.5;
// A strike near the hero costs this much and a roll up to the span on top.
constexpr int kStrikeDamage = 100, kStrikeSpan = 60;
// A face stays below this line of the screen, clear of the boss life bar; a figure standing high up
// the road is drawn smaller (farther away) until it does, but never below the least scale.
constexpr float kFaceLine = 112, kLeastScale = 0.55f;
// The layers that show a boss's face, the first one a figure has.
constexpr std::array<const char*, 3> kFaceLayers{"face", "rider_head", "head"};

// The highest that the middle of the figure's face rises above its feet over all its frames, played
// on a copy so that the figure's own labels and callbacks stay untouched.
float faceHeight(const std::string& symbol) {
    auto copy = gameMovie(symbol);
    float height = 0;
    for (int f = 0; f < copy->numFrames(); ++f) {
        copy->goTo(f);
        for (const char* name : kFaceLayers) {
            auto face = copy->getChildByName(name);
            if (!face) continue;
            Rect r = face->getBounds(copy.get());
            // Y grows downward from the feet, so a box at y -200 with height 40 has its middle 180
            // above them.
            if (r.width > 0) height = std::max(height, -(r.y + r.height / 2));
            // The first layer found settles this frame, even if its bounds are empty.
            break;
        }
    }
    copy->dispose();
    return height;
}

// Shifts each axis by its own draw, between -30 and 30 points.
Point scatter(Point p) {
    float dx = kNumberScatter - float(rnd()) * 2 * kNumberScatter;
    float dy = kNumberScatter - float(rnd()) * 2 * kNumberScatter;
    return {p.x + dx, p.y + dy};
}
}  // namespace

// Entries past kJournalSize are dropped, and a negative time is left out; a move of 1.3 seconds to
// 100,200 reads "move@100,200,1300ms".
void BossActor::note(const std::string& what, int x, int y, double seconds) {
    if (journal.size() >= kJournalSize) return;
    std::string entry = what + "@" + std::to_string(x) + "," + std::to_string(y);
    if (seconds >= 0) entry += "," + std::to_string(int(std::lround(seconds * 1000))) + "ms";
    journal.push_back(std::move(entry));
}

Boss::Boss(BossRow& r) : tag_("boss" + std::to_string(r.id)) {
    row = &r;
    hp = hpMax = r.hp;
}

BossView& Boss::view() { return *BossView::current(); }
RunView& Boss::run() { return *RunView::current(); }

// init() must create `boss`, since everything after it reads the movie; the face height has to be
// measured before fitToRoad can use it.
void Boss::setup() {
    init();
    boss->name = "boss";
    if (auto txt = boss->getChildByName("hit_txt")) showDamageXY = {txt->x, txt->y};
    faceHeight_ = faceHeight(std::string(row->mov));
    fitToRoad();
}

void Boss::fitToRoad() {
    if (faceHeight_ <= 0) return;
    // With a face 200 above the feet and the feet at y 262, the scale is (262 - 112) / 200 = 0.75.
    float s = std::clamp((boss->y - kFaceLine) / faceHeight_, kLeastScale, 1.f);
    boss->scaleX = boss->scaleY = s;
}

// Exact inverse of fromFigure: at scale 0.5, a point 100 left of the boss lies at x -200 in the
// figure.
Point Boss::inFigure(Point p) const {
    return {(p.x - boss->x) / boss->scaleX, (p.y - boss->y) / boss->scaleY};
}
Point Boss::fromFigure(Point p) const { return {boss->x + p.x * boss->scaleX, boss->y + p.y * boss->scaleY}; }
void Boss::fireFrom(const std::string& kind, Point inFigure) {
    Point at = fromFigure(inFigure);
    view().FireBoss(kind, int(at.x), int(at.y));
}

void Boss::makeMovie(float x, float y) {
    boss = gameMovie(std::string(row->mov));
    boss->name = "boss";
    boss->x = x;
    boss->y = y;
    addChild(boss);
}

void Boss::IniInduk() {
    makeMovie(float(Game::GAME_WIDTH + 300), float(Game::GAME_HEIGHT - 200));
    loop("stay");
}

void Boss::loop(const std::string& label) { boss->loopBetweenFrames(label, label + "_stop"); }

// Holding a weak pointer keeps a stored callback from extending the boss's life; the `death` test
// covers the time when the object still exists but its steps must stop.
std::function<void()> Boss::guard(std::function<void(Boss&)> fn) {
    std::weak_ptr<DisplayObject> self = weak_from_this();
    return [self, fn = std::move(fn)] {
        if (auto s = self.lock()) {
            auto& b = static_cast<Boss&>(*s);
            if (!b.death) fn(b);
        }
    };
}

// The ":always" tag is one that neither cancelSteps nor DeathBoss kills. `fn` is not guarded here,
// so the caller must check that its target still lives.
void Boss::waitAlways(double seconds, std::function<void()> fn) {
    runTweens().delayedCall(seconds, std::move(fn), weak_from_this(), tag_ + ":always");
}

// A stopped move never runs its `done`, so the caller has to start the next step itself. The spawn
// cycle has its own tag and goes on.
void Boss::cancelSteps() {
    runTweens().killTweensOf(boss.get());
    runTweens().killDelayedCallsTo(tag_, weak_from_this());
}

void Boss::startSpawnCycle() {
    runTweens().delayedCall(kCycleSeconds, guard([](Boss& b) { b.CreateEnemiesCycle(); }), weak_from_this(),
                            tag_ + ":cycle");
}

// Each round plans the next one, so the cycle ends for good at the first round that finds the boss
// segment inactive. The y falls 30 to 99 below the road's top or, half the time, 10 to 80 above
// the screen's bottom.
void Boss::CreateEnemiesCycle() {
    if (!run().isBossActive()) return;
    std::string id = rnd() > 0.5 ? "14" : "13";
    int y = int(run().roadTop() + 30 + rnd() * 70);
    if (rnd() > 0.5) y = int(Game::GAME_HEIGHT - 10 - rnd() * 70);
    cycleSummon(id, y);
    startSpawnCycle();
}

void Boss::cycleSummon(const std::string&, int) {}

void Boss::HitHero(bool letalHit, bool goBackIfNotLetal) {
    Hero& hero = run().runHero();
    // Must come before backOffAfterRam, or it would cancel the very move that the back-off starts.
    if (letalHit) cancelSteps();
    hero.GetHp(-(hero.hpMax / 2), true, 0, 0, "tata");
    if (letalHit) {
        statusRun = 1;
        backOffAfterRam();
    } else if (goBackIfNotLetal) {
        // The walk back ends in StartBoss, which goes on counting from 1.
        attackCount = 1;
        float y = float(Game::GAME_HEIGHT - 200 + int(std::floor(rnd() * 100 - 50)));
        moveTo({float(tx1), y}, 2, guard([](Boss& b) { b.StartBoss(); }));
    } else {
        std::weak_ptr<DisplayObject> self = weak_from_this();
        // DeathBoss does not set `death` itself, so it is set here first to silence the guarded
        // callbacks. If a hit has killed him in the meantime, `todeath` makes the second DeathBoss
        // do nothing.
        waitAlways(0.15, [self] {
            if (auto s = self.lock()) {
                auto& b = static_cast<Boss&>(*s);
                b.death = true;
                b.DeathBoss();
            }
        });
    }
    Game::playSound("exp");
    view().MakeBoom(int(hero.x), int(hero.y));
}

void Boss::backOffAfterRam() {
    moveTo({float(tx1), boss->y}, 4, guard([](Boss& b) { b.StartBoss(); }));
}

// The sound plays on a miss too. The mark was set earlier, so the hero can step out of the band;
// with (20, 180) and the hero at 500, marks strictly between 320 and 520 hit. Damage is 100 to
// 159.
void Boss::laneStrike(float below, float above) {
    Game::playSound("exp");
    Hero& hero = run().runHero();
    if (attackBossY < hero.y + below && attackBossY > hero.y - above) {
        hero.GetHp(-(kStrikeDamage + int(std::floor(rnd() * kStrikeSpan))), true, 0, 0, "tata");
        view().MakeBoom(int(hero.x), int(hero.y));
    }
}

void Boss::DamageToHero_bigBoss() { laneStrike(20, 180); }
void Boss::DamageToHero() { laneStrike(0, 160); }

// After the first call `symbol` and `parent` have no effect, as the stored overlay is reused.
Movie& Boss::strikeOverlay(const std::string& symbol, Container& parent) {
    if (!attackHand_) {
        attackHand_ = gameMovie(symbol);
        attackHand_->name = "attackHand";
        attackHand_->touchable = false;
        parent.addChild(attackHand_);
    }
    attackHand_->goTo(0).playOnce();
    return *attackHand_;
}

void Boss::moveTo(Point to, double seconds, std::function<void()> done, double delay) {
    auto noteMove = [to, seconds](Boss& b) { b.note("move", int(to.x), int(to.y), seconds); };
    std::function<void()> onUpdate;
    // An immediate move is noted at once; a delayed one is noted by its first guarded update, with
    // a shared flag so that later updates add nothing.
    if (delay > 0) {
        // The journal holds the moves made: a planned one counts from its first step.
        onUpdate = guard([noteMove, started = std::make_shared<bool>(false)](Boss& b) {
            if (!std::exchange(*started, true)) noteMove(b);
        });
    } else {
        noteMove(*this);
    }
    runTweens().to(boss, seconds,
                   {.to = {{TweenProp::X, to.x}, {TweenProp::Y, to.y}},
                    .ease = Ease::Linear,
                    .delay = delay,
                    .onUpdate = std::move(onUpdate),
                    .onComplete = guard([done = std::move(done)](Boss&) { done(); })});
}

TweenId Boss::wait(double seconds, std::function<void()> fn) {
    return runTweens().delayedCall(seconds, guard([fn = std::move(fn)](Boss&) { fn(); }), weak_from_this(),
                                   tag_);
}

void Boss::attack(const std::string& label, std::vector<std::string> fireLabels, std::function<void()> fire,
                  std::function<void()> end) {
    // An `end` left over from an unfinished attack would start a second chain of steps beside the
    // new one.
    boss->dropCallbacks();
    auto onFire = guard([fire = std::move(fire)](Boss&) { fire(); });
    auto onEnd = guard([end = std::move(end)](Boss&) { end(); });
    boss->playAndCallFunction(
        label, label + "_stop", std::move(fireLabels), [onFire](const MovieCallbackArg&) { onFire(); },
        [onEnd](const MovieCallbackArg&) { onEnd(); });
}

// With attackCountMax 3, the first two throws repeat the attack; the third resets the count and
// runs `step`.
void Boss::burstEnd(int nextBurst, const std::function<void()>& attackAgain,
                    const std::function<void()>& step) {
    attackCount += 1;
    if (attackCount < attackCountMax) {
        attackAgain();
        return;
    }
    attackCount = 0;
    attackCountMax = nextBurst;
    step();
}

// Before the intro, the figure drifts left at a quarter of the road's speed, and its scale is
// refitted on each call. The intro starts once x is less than 100 points inside the right edge;
// introOn and `todeath` bar another start.
void Boss::MoveBoss() {
    if (!boss) return;
    boss->x -= run().roadSpeed() / 4;
    fitToRoad();
    if (!view().introOn() && !todeath && boss->x < float(Game::GAME_WIDTH - 100)) view().startIntro();
}

void Boss::PlayBoss() { play(); }

// A hit ends in one of three ways: a bullet on the shut door bounces without damage, an extra
// target pays from its own hit points, or the boss himself pays. Later hits on a dead boss are
// ignored.
void Boss::Hit(std::optional<Weapon> type, int tx, int ty, Movie* additionalHit) {
    if (death) return;
    if (doorShut && type && (*type == Weapon::Revolver || *type == Weapon::Machingun)) {
        if (auto safe = boss->getChildByName("safe")) DrawFilter(safe.get());
        Game::playSound("rico");
        view().FireBoss(*type == Weapon::Revolver ? "revolver" : "machingun", tx, ty);
        return;
    }
    int damage = 0;
    if (!type) {
        damage = kBottleDamage;
        Game::playSound("glass");
    } else {
        damage = weaponDamage(Game::_data->heroObject, *type, rnd(), true);
    }
    // The added 1 keeps weak hits from vanishing: 25 becomes 13, and 1 stays 1.
    if (doorShut) damage = damage / 2 + 1;
    if (additionalHit) {
        Point at = scatter({additionalHit->x, additionalHit->y});
        run().ShowDamageEnemyText(damage, false, int(at.x), int(at.y));
        // Gives null when tmpObj holds no ExtraTarget; the damage number has been shown by then,
        // but nothing is hurt.
        auto* extra = std::any_cast<ExtraTarget>(&additionalHit->tmpObj);
        if (!extra) return;
        extra->hp -= damage;
        if (extra->hp > 0) {
            DrawFilter(additionalHit);
            return;
        }
        // The position is read before the erase below, which may release the last reference to the
        // target.
        view().addBoom4ToEffects(int(additionalHit->x + 15), int(additionalHit->y + 15));
        std::erase_if(additionalHitsArr, [additionalHit](auto& m) {
            if (m.get() != additionalHit) return false;
            m->removeFromParent();
            m->dispose();
            return true;
        });
        return;
    }
    Point at = scatter(fromFigure(showDamageXY));
    run().ShowDamageEnemyText(damage, false, int(at.x), int(at.y));
    hp -= damage;
    // A zero in either coordinate means no point of impact, so no particles. AddParticle gets
    // figure coordinates because the boss movie is its parent.
    if (tx != 0 && ty != 0) {
        Point in = inFigure({float(tx), float(ty)});
        run().AddParticle(in.x, in.y, ParticleKind::Hit, *boss);
    }
    if (hp < 0) hp = 0;
    view().RenewBossHp(hpMax, hp);
    phaseStep();
    if (hp <= 0) {
        // Set before dies(), so guarded steps and further hits stop even when a subclass delays
        // DeathBoss.
        death = true;
        dies();
    }
}

// Runs once, barred by `todeath`. Steps, cycle and label callbacks are cleared before deathLook,
// because a subclass may register a callback there that has to survive; calls tagged ":always"
// stay pending.
void Boss::DeathBoss() {
    if (todeath) return;
    for (auto& extra : additionalHitsArr) {
        extra->removeFromParent();
        extra->dispose();
    }
    additionalHitsArr.clear();
    runTweens().killTweensOf(boss.get());
    runTweens().killDelayedCallsTo(tag_, weak_from_this());
    runTweens().killDelayedCallsTo(tag_ + ":cycle", weak_from_this());
    boss->dropCallbacks();
    view().lowerSignals();
    view().WhiteBoom();
    deathLook();
    todeath = true;
    view().KillBossStatistic();
    view().KillBoss();
}

void Boss::deathLook() {
    if (hidesAtDeath()) {
        boss->visible = false;
        return;
    }
    // The idle loop must end first, or it could pull the movie back out of the death frames.
    boss->stopLoopingBetweenFrames();
    boss->goTo("death").playOnce();
}

// The reset belongs to the part and has no boss tag, so cancelling the boss's steps cannot leave
// the part lit; the weak pointer covers a part removed during the flash.
void Boss::DrawFilter(DisplayObject* part) {
    if (!part) return;
    part->brightness = 1;
    std::weak_ptr<DisplayObject> p = part->weak_from_this();
    runTweens().delayedCall(
        kFlashSeconds,
        [p] {
            if (auto o = p.lock()) o->brightness = 0;
        },
        p);
}

// Clears the brightness of the whole figure; parts lit by DrawFilter wait for their own reset.
void Boss::disposeFilter() {
    if (boss) boss->brightness = 0;
}

}  // namespace bw
