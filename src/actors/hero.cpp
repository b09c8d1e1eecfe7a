/*
 * Drives the hero's movie, his moves up and down the road and his hit points. On the open road
 * TurnGun() aims the arm and sends him towards the aimed side. In a boss fight he dodges by
 * himself in a cycle: StayToBoss() centres him, StayAndRandMove() picks a spot, RunToRand() goes
 * there and calls StayToBoss() again. Moves are tweens of y, so a new one first kills the old, and
 * the waiting dodge steps share a tag for cancelling.
 */
#include "actors/hero.h"

#include <cmath>

#include <algorithm>

#include "actors/actor_clock.h"
#include "actors/run_view.h"
#include "shell/game.h"
#include "shell/main.h"

namespace bw {

namespace {
// Tag of the boss-fight dodge's delayed steps, so that a swipe can cancel them together.
constexpr const char* kDodge = "heroDodge";
constexpr double kDodgeSpeed = 44;   // points a second
constexpr double kCentreSpeed = 40;  // points a second
}  // namespace

Hero::Hero() {
    std::string id = Game::_data->heroObject.selectedChar;
    movie = gameMovie(id);
    const CharacterRow* row = Game::_data->ReturnCharById(id);
    // A character without a table row gets 300 hit points.
    hp = hpMax = row ? row->hp : 300;
    Run();
    if (auto a = arm()) {
        a->goTo(0).playChildrenOnly();
        if (auto items = childMovie(*a, "gun_items")) items->goTo(lastFrame()).stop();
    }
    if (auto b = body()) b->goTo(0).playChildrenOnly();
    addChild(movie);
}

std::shared_ptr<Movie> Hero::arm() const { return childMovie(*movie, "Layer 4"); }
std::shared_ptr<Movie> Hero::body() const { return childMovie(*movie, "Layer 5"); }
std::shared_ptr<Movie> Hero::head() const {
    auto b = body();
    return b ? childMovie(*b, "head") : nullptr;
}

void Hero::pose(const std::string& label) { movie->goTo(label).playChildrenOnly(); }

void Hero::Run(const std::string& anim) {
    if (death || immortal) return;
    pose(anim);
    anim_status = "run";
    if (auto h = head()) {
        h->goTo("go").play();
        h->loopBetweenFrames("go", "go_stop");
    }
}

void Hero::Stay() {
    if (death) return;
    pose("stay");
    anim_status = "stay";
}

void Hero::changeFaceAnimation() {
    auto h = head();
    if (!h) return;
    // A failure in the face clip is logged and goes no further, so it cannot stop the caller.
    try {
        h->playThenLoop("attack", "attack_stop", "go", "go_stop");
    } catch (const std::exception& e) {
        Main::inst->platform().app.debugLine(std::string("changeFaceAnimation error: ") + e.what());
    }
}

void Hero::AnimKick() {
    if (immortal || death) return;
    static const char* const kKicks[] = {"hit_head", "hit_hand", "hit_leg"};
    int k = int(std::ceil(rnd() * 3));
    // The clamp covers a draw of exactly 0, which would index before the table. A draw of 0.5
    // gives 2, "hit_hand".
    pose(kKicks[std::clamp(k, 1, 3) - 1]);
    if (auto b = body()) {
        b->playLabelToFunc("start", "end", [this](const MovieCallbackArg&) {
            if (death) return;
            if (auto bb = body()) bb->goTo(0).playChildrenOnly();
            // pose() leaves anim_status alone, so it still tells what the hero was doing before
            // the kick.
            if (anim_status == "run")
                Run();
            else
                Stay();
        });
    }
}

void Hero::GoHorse() { pose("horse"); }

void Hero::TurnGun(int x, int y) {
    RunView* run = RunView::current();
    if (!run || run->isRunBack() || death || run->isEmptyBullet()) return;
    auto a = arm();
    if (!a) return;
    // The angle runs from the arm's pivot, in stage coordinates, to the aimed point.
    a->setRotation(float(std::atan2(y - (this->y + a->y), x - (this->x + a->x))));
    // An empty revolver turns with the aim but does not play its firing parts.
    if (auto items = childMovie(*a, "gun_items");
        items && !(attackType == Weapon::Revolver && run->clipBullets() == 0)) {
        items->goTo(0);
        items->playTo(lastFrame());
    }
    // In a boss fight the dodge cycle owns y. Otherwise an aim 20 to 80 points above his position
    // needs no move.
    if (run->isBossActive() || (y >= this->y - 80 && y <= this->y - 20)) return;
    if (anim_status != "run") Run();
    runTweens().killTweensOf(this);
    float target;
    int d;
    if (y < this->y - 80) {
        target = float(run->roadTop() + 80);
        // A second for each full 20 points to go, on top of 5: from y = 400 with the road top at
        // 200 he has 120 points to go and takes 11 seconds.
        d = int((this->y - 80 - run->roadTop()) / 20);
    } else {
        target = float(run->roadBottom());
        d = int((run->roadBottom() - this->y) / 20);
    }
    runTweens().to(shared_from_this(), 5 + d, {.to = {{TweenProp::Y, target}}});
}

// Cancels the tagged waits only; a tween already moving him needs killTweensOf().
void Hero::removeMovementDelayedCalls() { runTweens().killDelayedCallsTo(kDodge, weak_from_this()); }

void Hero::StayToBoss(double del) {
    RunView* run = RunView::current();
    if (!run) return;
    if (!run->isBossActive() && anim_status != "run") Run();
    runTweens().killTweensOf(this);
    float c = run->roadTop() + (run->roadBottom() - run->roadTop()) / 2.f;
    // The distance sets the time, so the pace stays the same: 100 points take 2.5 seconds.
    int s = int(std::abs(y - c));
    runTweens().to(shared_from_this(), s / kCentreSpeed,
                   {.to = {{TweenProp::Y, c}},
                    .delay = del,
                    .onComplete = whileAlive<Hero>(*this, [](Hero& h) { h.StayAndRandMove(); })});
}

void Hero::StayAndRandMove() {
    RunView* run = RunView::current();
    // The cycle ends here by itself once the boss is no longer active.
    if (!run || !run->isBossActive()) return;
    Stay();
    float c = run->roadTop() + (run->roadBottom() - run->roadTop()) / 2.f;
    // Up to a quarter of the road's height, either way.
    int r = int(rnd() * (run->roadBottom() - run->roadTop()) / 4);
    if (rnd() > 0.5) r = -r;
    float t = y + r;
    // A spot more than 140 points off the centre is swapped for the limit on the other side: with
    // the centre at 400, 550 becomes 260.
    if (t > c + 140)
        t = c - 140;
    else if (t < c - 140)
        t = c + 140;
    double w = std::abs(t - y) / kDodgeSpeed;
    runTweens().delayedCall(
        3, [this, w, t] { RunToRand(w, t); }, weak_from_this(), kDodge);
}

void Hero::RunToRand(double w, float t) {
    RunView* run = RunView::current();
    if (!run || !run->isBossActive() || death) return;
    Run();
    runTweens().to(shared_from_this(), w, {.to = {{TweenProp::Y, t}}, .ease = Ease::Linear});
    runTweens().delayedCall(
        w,
        [this] {
            Stay();
            StayToBoss(5);
        },
        weak_from_this(), kDodge);
    // StayToBoss(5) holds its tween back for 5 seconds and sets no run pose during a boss fight,
    // so this step sets it as that tween begins.
    runTweens().delayedCall(
        w + 5, [this] { Run(); }, weak_from_this(), kDodge);
}

// A negative `kof` hurts and a positive one heals. False means nothing happened: the hero is dead,
// or immortal and would have lost hit points.
bool Hero::GetHp(int kof, bool nearHero, int tx, int ty, const std::string& soundEfx) {
    if (death) return false;
    if (immortal && kof < 0) return false;
    RunView* run = RunView::current();
    if (kof < 0) Game::playSound(soundEfx != "default" ? soundEfx : (nearHero ? "hurt" : "tata"));
    if (run) run->ShowDamageText(kof, nearHero, tx, ty);
    // Healing stops at the maximum: 290 of 300 plus 30 gives 300, though the text shows the full
    // 30.
    hp = std::min(hp + kof, hpMax);
    if (hp <= 0) {
        hp = 0;
        death = true;
        death_();
    }
    if (run) run->RenewHp();
    return true;
}

void Hero::death_() {
    RunView* run = RunView::current();
    if (run) run->setRoadSpeed(0);
    runTweens().killTweensOf(this);
    // Needed besides the tweens: a dodge step still waiting would reach StayToBoss(), which does
    // not test `death`, and slide the fallen hero along the road.
    removeMovementDelayedCalls();
    movie->goTo("fall").playChildrenOnly();
    if (auto b = body()) b->playTo(lastFrame());
    if (run) run->hideLifeBar(true);
    runTweens().delayedCall(
        2,
        [] {
            if (RunView* r = RunView::current()) r->HeroDeath();
        },
        weak_from_this());
}

void Hero::SwapWeapon(Weapon id) {
    // Choosing the weapon in hand again must not reset the arm.
    if (id == attackType || death) return;
    if (auto a = arm()) {
        a->goTo(weaponIndex(id)).playChildrenOnly();
        // Parks the parts on their last frame, where a finished shot also leaves them; TurnGun()
        // plays them from frame 0.
        if (auto items = childMovie(*a, "gun_items")) items->goTo(lastFrame()).stop();
    }
    attackType = id;
}

void Hero::StartPosition() {
    RunView* run = RunView::current();
    runTweens().killTweensOf(this);
    if (!run) return;
    x = Game::GAME_WIDTH / 2.f;
    y = float(run->homeY());
}

void Hero::ReturnRotation() {
    RunView* run = RunView::current();
    // The arm is left alone while a weapon swap is under way.
    if (run && run->weaponSwapping()) return;
    if (auto a = arm()) runTweens().to(a, 0.25, {.to = {{TweenProp::Rotation, 0}}});
}

void Hero::StartCombatPosition() {
    // Run() and Stay() return at once while `death` is set, so after a fall the flag must be
    // cleared before this call.
    if (anim_status == "run")
        Run();
    else
        Stay();
    if (auto a = arm()) {
        a->goTo(0).playChildrenOnly();
        if (auto items = childMovie(*a, "gun_items")) items->goTo(lastFrame()).stop();
    }
    // The fall played the body to its last frame, where it stopped.
    if (auto b = body()) b->goTo(0).playChildrenOnly();
}

}  // namespace bw
