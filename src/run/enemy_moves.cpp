/*
 * Moves the enemies along the road and settles what follows from it. MoveEnemy works in a fixed
 * order: footprints, scrolling, leaving the road, throws, then contact with the hero. Scenery and
 * enemies shift by the same quarter of the World's speed, so footprints stay fixed to the ground.
 * A throw reaches FireEnemy through a movie callback, which puts the projectile into e_bulletArr,
 * and EndEnemyBullet takes it out again. The lists live in the World and are shared with its other
 * helpers, so loops that call into an actor walk over a copy.
 */
#include "run/enemy_moves.h"

#include <algorithm>
#include <cmath>

#include "actors/actor_clock.h"
#include "run/world.h"
#include "shell/game.h"
#include "shell/main.h"

namespace bw {

namespace {
constexpr double kFadeDelay = 3, kFade = 5;  // seconds a footprint stays, then fades
}

// Takes a footprint from the pool of its kind, lists it so that MoveEnemy can scroll it, and fades
// it out. It goes back to the pool 8 seconds after it was laid: 3 of delay and 5 of fading.
void EnemyMoves::addTrace(TraceKind kind, float x, float y, float scaleX) {
    auto& pool = kind == TraceKind::Human ? *w.tracePoolHuman : *w.tracePoolAnimal;
    auto& list = kind == TraceKind::Human ? w.traceHumanArr : w.traceAnimalArr;
    auto trace = pool.getSprite();
    if (kind == TraceKind::Animal) {
        if (!Main::inst->clocks().juggler.contains(trace.get())) Main::inst->clocks().juggler.add(trace);
        trace->goTo(0);
        trace->playTo(lastFrame());
    }
    trace->scaleX = scaleX;
    trace->x = x;
    trace->y = y;
    trace->alpha = 1;
    trace->touchable = false;
    w.crackSp->addChild(trace);
    list.push_back(trace);
    // The tween keeps a weak pointer, so its callback does not hold the footprint alive by itself.
    std::weak_ptr<Movie> wt = trace;
    runTweens().to(trace, kFade,
                   {.to = {{TweenProp::Alpha, 0}}, .delay = kFadeDelay, .onComplete = [this, wt, kind] {
                        if (auto t = wt.lock()) DeleteTrace(t, kind);
                    }});
}

void EnemyMoves::DeleteTrace(const std::shared_ptr<Movie>& trace, TraceKind kind) {
    auto& list = kind == TraceKind::Human ? w.traceHumanArr : w.traceAnimalArr;
    auto it = std::find(list.begin(), list.end(), trace);
    // A footprint that is no longer listed has already been handed back; returning it twice would
    // let the pool give one movie to two users.
    if (it == list.end()) return;
    // The fade left alpha at 0, so it is restored before the movie is reused.
    trace->alpha = 1;
    if (kind == TraceKind::Animal) trace->goTo(0).stop();
    trace->removeFromParent();
    (kind == TraceKind::Human ? *w.tracePoolHuman : *w.tracePoolAnimal).disposeSprite(trace);
    list.erase(it);
}

// The faster the enemy, the shorter the gap between prints: at speed 3 a human print falls every
// 15 ticks and an animal one every 30. The caller passes enemies with a speed above zero, which
// the divisions rely on, and the lower bound of 1 keeps the remainders valid at high speeds.
void EnemyMoves::MakeTrace(Enemy& e) {
    e.tracesTik = e.tracesTik == INT_MAX ? 0 : e.tracesTik + 1;
    int human = std::max(1, int(std::floor(45 / e.speed)));
    int animal = std::max(1, int(std::floor(90 / e.speed)));
    if (e.tracesTik % human == 0) {
        // traceInt flips between 0 and 1 so that successive prints alternate between two rows 10
        // pixels apart, like left and right feet.
        addTrace(TraceKind::Human, e.x + 10, e.traceInt == 0 ? e.y - 10 : e.y, 1);
        e.traceInt = 1 - e.traceInt;
    }
    if (e.tracesTik % animal == 0) addTrace(TraceKind::Animal, e.x + 10, e.y, 1);
}

void EnemyMoves::heroTrace() {
    Hero& h = *w.hero;
    if (w.globalTik <= 0 || w.speed == 0 || !h.parent()) return;
    // At speed 10 this gives 25 - 5 = 20 ticks between prints. At speed 50 it reaches 0, which the
    // next line must catch before the remainder is taken.
    int period = std::abs(25 - int(std::floor(std::abs(w.speed) / 2)));
    if (period == 0 || w.globalTik % period != 0) return;
    bool back = w.runBack;
    addTrace(TraceKind::Human, back ? h.x + 10 : h.x - 10, h.traceInt == 0 ? h.y - 10 : h.y,
             back ? 1.f : -1.f);
    h.traceInt = 1 - h.traceInt;
}

void EnemyMoves::MoveEnemy() {
    World& W = w;
    float scroll = W.speed / 4;
    if (!W.runBack)
        for (auto& e : W.enemyArr)
            if (e->speed > 0 && !e->death && e->typeRun != TypeRun::Fly) MakeTrace(*e);
    heroTrace();
    for (auto* list : {&W.traceHumanArr, &W.traceAnimalArr})
        for (auto& t : *list) t->x -= scroll;
    if (W.boss) {
        // The boss's place on the road is the sum of its own offset and that of its figure;
        // neither is enough alone.
        float bx = W.boss->figure().x + W.boss->x;
        if (bx < -800 || (W.runBack && bx > 1000)) {
            World::RFP(W.boss);
            W.boss.reset();
        }
    }
    Tutorial& tut = Game::_data->tutorial;
    Hero& h = *W.hero;
    float w_ = float(Game::GAME_WIDTH), stageH = float(Game::GAME_HEIGHT);
    for (auto& e : W.enemyArr) {
        // The first enemy to come 200 pixels inside the right edge stops the run for the tutorial
        // hand. The flag makes this happen once, and the return leaves the rest of this frame's
        // work undone.
        if (!tut.first && !tut.firstHand && !tut.firstHandShowed && !W.pause && e->x < w_ - 200) {
            W.Pause();
            auto hand = gameMovie("tutorial_hand_mc");
            hand->name = "tutHand";
            hand->x = e->x;
            hand->y = e->y - 120;
            hand->touchable = false;
            W.movieSp->addChild(hand);
            tut.firstHandShowed = true;
            return;
        }
        if (e->typeRun == TypeRun::Stay) {
            e->x -= scroll;
            // A standing enemy is carried by the road until it is within 400 pixels of the hero,
            // then changes its type.
            if (!e->death && !W.runBack && e->x < h.x + 400) e->SwapEnemyType();
        } else if (!W.runBack) {
            if (e->stopped || e->death) {
                e->x -= scroll;
            } else {
                e->x -= float(scroll + e->speed);
                // Walkers weave half a pixel per frame around yB. With yB 450 and yDelta 20 they
                // turn after passing 470 or 430, or earlier where the road's margins are narrower.
                e->y += 0.5f * e->yDir;
                if (e->y > e->yB) {
                    if (e->y > e->yB + e->yDelta || e->y > stageH - 20) e->yDir = -1;
                } else if (e->y < e->yB - e->yDelta || e->y < W.roadY + 30) {
                    e->yDir = 1;
                }
            }
        } else {
            e->x -= scroll;
        }
    }
    // Leaving the road: every enemy past a limit goes in the frame it passes it.
    std::vector<std::shared_ptr<Enemy>> escaped;
    for (std::size_t i = 0; i < W.enemyArr.size();) {
        auto e = W.enemyArr[i];
        if (!W.runBack && !e->death && e->x <= 0) {
            // Escaped enemies are gathered first and dealt with after the loop, so whatever
            // Delete() does to enemyArr cannot upset the index.
            escaped.push_back(e);
            ++i;
        } else if ((!W.runBack && e->death && e->x < -300) || (W.runBack && e->x > w_ + 200)) {
            W.enemyArr.erase(W.enemyArr.begin() + long(i));
            World::RFP(e);
        } else {
            ++i;
        }
    }
    for (auto& e : escaped) e->Delete();
    for (auto& e : std::vector<std::shared_ptr<Enemy>>(W.enemyArr)) {
        if (e->death || !e->attack || e->x >= w_ - 20) continue;
        // Cleared before the roll, so an enemy that fails it does not try again on the next frame.
        // About two in three throw.
        e->attack = false;
        if (rnd() > 0.33) {
            Enemy* raw = e.get();
            e->movie->stopLoopingBetweenFrames();
            e->movie->playAndCallFunction(
                "attack", "attack_stop", {"fire1"}, [this, raw](const MovieCallbackArg&) { FireEnemy(*raw); },
                [this, raw](const MovieCallbackArg&) { AttackEndEnemy(*raw); });
        }
    }
    if (W.runBack) return;
    // The contact band is measured from the hero's y. While immortal it reaches 130 pixels below
    // instead of 50, and 180 above instead of 200.
    float above = h.immortal ? 180.f : 200.f, below = h.immortal ? 130.f : 50.f;
    for (auto& e : std::vector<std::shared_ptr<Enemy>>(W.enemyArr)) {
        if (e->death || e->x >= h.x + 50 || !(h.y - above < e->y && e->y < h.y + below)) continue;
        // Contact costs the hero a tenth of the enemy's remaining hp plus explode, rounded down:
        // hp 24 with explode 0 gives floor(2.5) = 2. The enemy dies from it too.
        h.GetHp(-int(std::floor((e->hp + 1) / 10.0 + e->explode)));
        h.AnimKick();
        e->Death(false);
    }
}

void EnemyMoves::FireEnemy(Enemy& enemy) {
    if (w.hero->immortal) return;
    auto bullet = EnemyBullet::make(enemy);
    w.effectSp->addChild(bullet);
    w.e_bulletArr.push_back(bullet);
}

// The type is read when the throw ends, so an enemy that changed type meanwhile gets the loop that
// fits it now.
void EnemyMoves::AttackEndEnemy(Enemy& enemy) { enemy.loop(enemy.typeRun == TypeRun::Run ? "run" : "stay"); }

void EnemyMoves::EndEnemyBullet(DisplayObject& bulletObj, bool damage) {
    // Erasing the projectile from the list and from its layer may drop the last references, yet it
    // is still used in between.
    auto keep = bulletObj.shared_from_this();
    auto* bullet = dynamic_cast<Projectile*>(&bulletObj);
    if (!bullet) return;
    Hero& h = *w.hero;
    if (damage) {
        auto boom = gameMovie(rnd() > 0.5 ? "boom1_mc" : "boom3_mc");
        boom->scaleX = boom->scaleY = 2 - h.scaleY;
        boom->touchable = false;
        h.addChild(boom);
        boom->playTo(lastFrame());
        std::weak_ptr<DisplayObject> wb = boom;
        w.later(0.5, [wb] { World::RFP(wb.lock()); });
        int d = bullet->damage;
        // Two thirds of the damage are certain and up to half is random: for 12 the hero loses 8
        // plus a roll of 0 to 6.
        h.GetHp(-(int(std::floor(d * 2.0 / 3)) + int(std::floor(rnd() * d * 0.5))));
        if (bullet->damageBoss) w.props.addBoom4ToEffects(int(bullet->x), int(bullet->y));
    }
    auto it =
        std::find_if(w.e_bulletArr.begin(), w.e_bulletArr.end(), [&](auto& b) { return b.get() == bullet; });
    if (it == w.e_bulletArr.end()) return;
    w.AddParticle(bullet->x, bullet->y, ParticleKind::Hit, *w.effectSp);
    // A running tween would go on moving the projectile after its removal.
    runTweens().killTweensOf(bullet);
    w.e_bulletArr.erase(it);
    World::RFP(keep);
}

void EnemyMoves::SwapDepth() {
    std::vector<DisplayPtr> items;
    for (auto& e : w.enemyArr)
        if (!e->death) items.push_back(e);
    for (auto& c : w.coinArr) items.push_back(c);
    for (auto& b : w.barrelArr) items.push_back(b);
    for (auto& b : w.boxArr)
        if (!b->immortal || b->type == BoxContent::SpeedUp) items.push_back(b);
    for (auto* list : {&w.gemArr, &w.ringArr, &w.healthArr, &w.weapArr})
        for (auto& m : *list) items.push_back(m);
    if (w.hero->parent() == w.enemySp.get()) items.push_back(w.hero);
    if (w.boss && !w.boss->todeath) items.push_back(w.boss);
    // Lower on the screen means nearer, so a larger y is drawn later and on top: a hero at 500
    // covers an enemy at 480. The stable sort keeps actors of equal y in the order gathered above,
    // which stops them from flickering.
    std::stable_sort(items.begin(), items.end(), [](const DisplayPtr& a, const DisplayPtr& b) {
        float ay = a->y, by = b->y;
        if (auto* boss = dynamic_cast<BossActor*>(a.get())) ay = boss->figure().y + boss->y;
        if (auto* boss = dynamic_cast<BossActor*>(b.get())) by = boss->figure().y + boss->y;
        return ay < by;
    });
    for (auto& item : items) {
        if (item->parent() && item->parent() != w.enemySp.get()) continue;  // a crate still falling
        w.enemySp->addChild(item);  // on top, without leaving the stage
    }
}

}  // namespace bw
