/*
 * Builds an enemy from its table row and carries it from spawn to death or escape. A shot enters
 * through Hit(), which rolls the damage, decides whether it is critical, spends it on the armour
 * or else on the hit points, and ends in a flinch or in Death(). Delayed steps hold only a weak
 * pointer to the enemy, and the run is looked up through RunView::current() and tested for null
 * before use.
 */
#include "actors/enemy.h"
#include "data/task_progress.h"

#include <algorithm>
#include <cmath>

#include "actors/actor_clock.h"
#include "actors/damage_roll.h"
#include "actors/hero.h"
#include "shell/game.h"

namespace bw {

namespace {
constexpr float kBarWidth = 80;
// The bars' frame and ticks.
constexpr std::uint32_t kBarEdge = 0x2b1510;
constexpr double kFlinch = 0.5, kCritFlinch = 1;  // seconds
constexpr const char* kFlinchTag = "enemyFlinch";

bool isAnimal(const std::string& clip) {
    return clip == "enemy7_mc" || clip == "enemy19_mc" || clip == "enemy44_mc";
}
}  // namespace

Enemy::Enemy(const std::string& id, bool, int currentPosition) : _id(id), _currentPosition(currentPosition) {
    const EnemyRow* row = Game::_data->ReturnEnemy(id);
    if (!row) throw std::invalid_argument("no enemy row \"" + id + "\"");
    // One of the row's clips at random; the row must list at least one.
    clip = std::string(row->clip[std::size_t(std::floor(rnd() * double(row->clip.size())))]);
    movie = gameMovie(clip);
    movie->name = "movie";
    typeRun = row->typeRun;
    if (typeRun == TypeRun::Fly) {
        fly = true;
        zombie = false;
    }
    loop(typeRun == TypeRun::Run ? "run" : "stay");
    speed = row->speed;
    // Half of the enemies that are fast enough gain 1 or 2 points of speed.
    if (speed >= kSpeedBonusFrom && rnd() > 0.5) speed += std::ceil(rnd() * 2);
    // Armour needs both the row's flag and an armour child in the clip; without the child the
    // enemy counts as unarmoured. Frame 0 shows none, frames 1 to 3 are looks drawn at random.
    if (auto a = childMovie(*movie, "armor")) {
        armor = row->armor;
        a->goTo(armor ? int(std::floor(rnd() * 3)) + 1 : 0).stop();
    }
    attack = row->attack;
    attackType = row->attackType;
    if (rnd() > 0.5) yDir = -1;
    yDelta = 20 + int(rnd() * 100);
    explode = row->explode;
    // Later spawns are tougher: a row value of 100 gives 80 at position 0, 90 at position 55 and
    // 100 at position 110. The tutorial's -1 takes the row value as it is.
    hp = maxHp = currentPosition == -1 ? row->hp : row->hp - 20 + int(std::floor(currentPosition / 5.5));
    armorHp = armorMaxHp = row->armorHp;
    addChild(movie);
    buildBars();
}

void Enemy::loop(const std::string& from) {
    movie->goTo(from).play();
    movie->loopBetweenFrames(from, from + "_stop");
}

void Enemy::buildBars() {
    if (auto mark = movie->getChildByName("hp")) {
        hpBarx = mark->x;
        hpBary = mark->y;
    }
    hpBar = std::make_shared<Container>();
    hpBar->name = "hpBar";
    hpBar->x = hpBarx;
    hpBar->y = hpBary;
    auto frame = std::make_shared<Quad>(kBarWidth, 10, kBarEdge);
    hpBar->addChild(frame);
    hpLife = std::make_shared<Quad>(76, 6, 0xD00041);
    hpLife->name = "hpLife";
    hpLife->x = 2;
    hpLife->y = 2;
    hpBar->addChild(hpLife);
    // One tick for each 50 hit points short of the end: 200 hit points give three ticks, at x =
    // 22, 42 and 62.
    for (int k = 1; k < maxHp / 50.0; ++k) {
        auto tick = std::make_shared<Quad>(1, 6, kBarEdge);
        tick->x = float(kBarWidth / (maxHp / 50.0) * k + 2);
        tick->y = 2;
        hpBar->addChild(tick);
    }
    // Built only for an enemy that starts armoured, so armorBg stays null for the others and
    // renewBars() has to test it.
    if (armor) {
        // Sits on the life bar: its bottom edge is the life bar's frame.
        armorBg = std::make_shared<Container>();
        armorBg->name = "armorBg";
        armorBg->y = -6;
        armorBg->addChild(std::make_shared<Quad>(kBarWidth, 6, 0x1d3440));
        armorLife = std::make_shared<Quad>(76, 4, 0x3D7288);
        armorLife->name = "armorLife";
        armorLife->x = 2;
        armorLife->y = 2;
        armorBg->addChild(armorLife);
        auto edge = [&](const char* name, float x, float width, float height) {
            auto line = std::make_shared<Quad>(width, height, kBarEdge);
            line->name = name;
            line->x = x;
            armorBg->addChild(line);
        };
        edge("armorlineleft", 0, 2, 6);
        edge("armorlineright", kBarWidth - 2, 2, 6);
        edge("armorlinetop", 0, kBarWidth, 2);
        hpBar->addChild(armorBg);
    }
    hpBar->visible = false;
    hpBar->touchable = false;
    addChild(hpBar);
}

void Enemy::renewBars() {
    // Hit() calls this before it raises negative hit points to 0, hence the lower bound. 30 of 120
    // hit points give a width of 19.
    hpLife->setSize(std::max(0.f, 76.f * hp / std::max(1, maxHp)), 6);
    if (armorBg) {
        armorBg->visible = armor;
        armorLife->setSize(std::max(0.f, 76.f * armorHp / std::max(1, armorMaxHp)), 4);
    }
    // The bars are built hidden and appear with the first hit that changes them.
    hpBar->visible = true;
}

// Turns the enemy into a walker; from then on Hit() also makes it flinch, since that depends on
// typeRun.
void Enemy::SwapEnemyType() {
    loop("run");
    typeRun = TypeRun::Run;
    speed = 1;
}

void Enemy::Stopped(bool body) {
    // Drops the resume step of an earlier flinch, which would otherwise set the enemy running
    // before this one is over.
    runTweens().killDelayedCallsTo(kFlinchTag, weak_from_this());
    stopped = true;
    loop("stay");
    runTweens().delayedCall(
        body ? kFlinch : kCritFlinch,
        [this] {
            stopped = false;
            // The enemy may have died during the wait, and the run loop would then replace its
            // death animation.
            if (!death && !fly) loop("run");
        },
        weak_from_this(), kFlinchTag);
}

void Enemy::flash(float brightness) {
    movie->brightness = brightness;
    runTweens().delayedCall(
        0.05, [this] { movie->brightness = 0; }, weak_from_this());
}

void Enemy::stun(int tx, int ty) {
    // One burst at a time: while isHs is set, further critical hits add only the particle below.
    if (!isHs) {
        isHs = true;
        stan = gameMovie("boom2_mc");
        stan->x = hpBarx + 40;
        stan->y = hpBary + 20;
        stan->touchable = false;
        stan->goTo(0).playOnce();
        addChild(stan);
        runTweens().delayedCall(
            0.5,
            [this] {
                if (stan) {
                    stan->removeFromParent();
                    stan->dispose();
                    stan.reset();
                }
                isHs = false;
            },
            weak_from_this());
    }
    if (RunView* run = RunView::current()) run->AddParticle(float(tx), float(ty), ParticleKind::Head, *this);
}

void Enemy::Hit(Weapon type, HitPart typeHit, int tx, int ty) {
    // From stage coordinates to the enemy's own, which the particles and stun() are given.
    tx -= int(x);
    ty -= int(y);
    // A corpse takes no more hits, so a late shot cannot count the kill twice.
    if (death || hp < 0) return;
    RunView* run = RunView::current();
    const HeroObject& hero = Game::_data->heroObject;
    int damage = weaponDamage(hero, type, rnd(), true);
    int level = hero.weapon(type).damage;
    bool head = typeHit == HitPart::Head;
    auto particle = [&](int px, int py) {
        if (run) run->AddParticle(float(px), float(py), ParticleKind::Hit, *this);
    };
    switch (type) {
        case Weapon::Revolver:
            // Armour rules out this headshot, but the second draw below still applies, also to a
            // head shot that failed here. With level 2 a bare head is hit critically in 0.6 + 0.4
            // × 0.2 = 68% of shots.
            if (head && !armor && rnd() > 0.4) {
                damage *= 3;
                hs = true;
                stun(tx, ty);
                if (run) run->ShowHeadshot();
            } else if (rnd() < 0.1 + 0.05 * level) {
                damage *= 3;
                hs = true;
                stun(tx, ty);
            } else {
                particle(tx, ty);
            }
            break;
        case Weapon::Shootgun:
            // The part hit plays no role here: a bare enemy has about 13% for double damage, and
            // each level adds a separate 10% draw that armour does not stop.
            if ((!armor && rnd() > 0.866) || rnd() < 0.1 * level) {
                damage *= 2;
                hs = true;
                stun(0, 0);
            } else {
                particle(0, 0);
            }
            break;
        case Weapon::Machingun:
            if (head && !armor && rnd() > 0.42) {
                damage *= 3;
                hs = true;
                stun(tx, ty);
                if (run) run->ShowHeadshot();
            } else {
                particle(tx, ty);
            }
            break;
        // Other weapons do their plain damage, with no critical hit.
        default: break;
    }
    flash(head ? 1.f : 0.3f);
    auto textAt = [&](int amount) {
        if (run)
            run->ShowDamageEnemyText(amount, hs, int(x - (rnd() * 60 - 30)),
                                     int(y + hpBary / 2 - (rnd() * 60 - 30)));
    };
    // Armour swallows the whole hit, even the one that breaks it: 30 damage against 10 armour
    // points leaves the hit points untouched. An armoured enemy does not flinch either.
    if (armor && armorHp > 0) {
        textAt(damage);
        armorHp -= damage;
        if (armorHp <= 0) {
            armor = false;
            if (auto a = childMovie(*movie, "armor")) a->goTo(0).stop();
            armorHp = 0;
        }
        renewBars();
    } else if (hp > 0) {
        // The number shown is cut to what was left, so a 50 damage hit on 20 hit points reads 20.
        textAt(std::min(damage, hp));
        hp -= damage;
        renewBars();
        if (typeRun == TypeRun::Run) Stopped(!hs);
    }
    // Cleared only now, because the damage number and the length of the flinch both read it.
    hs = false;
    // Death comes after the flinch, whose stay loop the death animation must replace.
    if (hp <= 0) {
        hp = 0;
        Death(true, type);
    }
}

void Enemy::Death(bool bullet, std::optional<Weapon> bulletType) {
    RunView* run = RunView::current();
    DebrisKind kind = !zombie ? DebrisKind::No : isAnimal(clip) ? DebrisKind::Zombiedog : DebrisKind::Zombie;
    if (run) run->DeathEffect(int(x), int(y), kind, bullet);
    if (stan) stan->visible = false;
    movie->stopLoopingBetweenFrames();
    movie->goTo("death");
    movie->playTo("death_stop");
    death = true;
    speed = 0;
    hpBar->visible = false;
    if (run) run->SwapDepth();
    // Every death counts as a kill here, but only one by a bullet moves the tasks on.
    Game::stat.kill += 1;
    HeroObject& record = Game::_data->heroObject;
    if (bullet && addTaskProgress(record, TaskEvent::Kill, {.weapon = bulletType}))
        if (run) run->updateTaskInterface();
    // In a boss fight the body is dropped after 4 to 8 seconds. The run is looked up again then,
    // as it may have ended meanwhile.
    if (run && run->bossFight())
        runTweens().delayedCall(
            4 + rnd() * 4,
            [this] {
                if (RunView* r = RunView::current()) r->dropEnemy(*this);
            },
            weak_from_this());
}

void Enemy::Delete() {
    RunView* run = RunView::current();
    if (!run) return;
    // An escape costs a tenth of the enemy's full hit points plus 1, rounded down: 95 costs 10.
    // The effect shows only if the hero could be hurt, but the enemy leaves the run either way.
    bool hurt = run->runHero().GetHp(-int(std::floor(maxHp / 10.0 + 1)), false, int(x + 80 + rnd() * 20),
                                     int(y - 80));
    if (hurt) run->ShowEffectZombieHitDisplay(int(y));
    run->escapeEnemy(*this);
}

}  // namespace bw
