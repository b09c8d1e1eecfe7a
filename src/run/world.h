// The screen of one run. World owns the run's layers, the hero, the lists of everything on the road,
// the pools, the counters and flags, and the frame loop; it hands each topic to a collaborator that
// owns that topic's state (waves, weapons, hit tests, loot, props, road, enemies, boss schedule, horse,
// tutorials, run end). Distances are distance units (100 show as a metre); speeds are units a frame and
// the road scrolls by a quarter of the speed in points a frame. The game steps 60 times a second.
#pragma once

#include <climits>
#include <memory>
#include <optional>
#include <vector>

#include "actors/bosses/boss_actor.h"
#include "actors/enemy.h"
#include "actors/hero.h"
#include "actors/projectiles.h"
#include "actors/props.h"
#include "actors/run_view.h"
#include "data/boss_table.h"
#include "engine/container.h"
#include "run/boss_schedule.h"
#include "run/enemy_moves.h"
#include "run/hit_tests.h"
#include "run/horse.h"
#include "run/loot.h"
#include "run/pools.h"
#include "run/props.h"
#include "run/road.h"
#include "run/run_end.h"
#include "run/tutorials.h"
#include "run/waves.h"
#include "run/weapons.h"

namespace bw {

class Ui;
class Bg;
class ParticleExample;
class ZombieCrowd;

// A special-task run: the task's boss and the wave set drawn for the run.
struct SpecialLevel {
    int boss = 0;
    int waves = 0;
};

class World : public Container, public RunView {
public:
    inline static World* inst = nullptr;
    static constexpr int bossdistConst = 50000;

    // -1 normal run, -2 special-task run, k >= 1 a run that starts just past the k-th boss.
    explicit World(int code = -1);
    ~World() override;
    // Builds the run; called by the window switch right after the World is made.
    void init();

    void Pause();
    void dispose() override;
    void EnterFrame();

    std::shared_ptr<Ui> ui;
    std::unique_ptr<Bg> bg;
    std::shared_ptr<Hero> hero;
    std::shared_ptr<BossActor> boss;
    std::shared_ptr<ParticleExample> particle;

    // stillSp lies under the shaking scene and holds what a shake uncovers.
    std::shared_ptr<Container> stillSp, gameSp, bgSp, roadSp, crackSp, enemySp, effectSp, frontSp, movieSp,
        zombSp;
    std::shared_ptr<ZombieCrowd> crowd;

    float speed = 8;
    float constSpeed = 8;
    int heroX = 200;
    int roadY = 250;
    int roadEndY = 574;
    int heroY = 412;

    int globalTik = 0;
    int mileKof = 1;
    float zombSpeed = 1;
    int attackTik = 0;
    int ringSpawnChance = -1;

    int bossdist = 50000;
    int bossCount = 0;
    BossRow* bossObj = nullptr;
    bool bossActive = false;
    bool bossIntro = false;
    bool bossHandShowed = false;
    std::shared_ptr<Movie> signal;
    bool signalBool = false;
    int signal_dist1 = 16666;
    int signal_dist2 = 33333;
    int signal_count = 0;
    int signal_all = 12;

    bool startGame = false;
    bool startMove = false;
    bool showTutorial = true;
    bool tutorialMove = false;
    bool endMove = false;
    bool pause = false;
    bool runBack = false;
    bool emptybullet = false;
    bool attack = false;
    bool dontAttack = false;
    bool moveZombie = true;
    bool nowGoingBack = false;
    bool isHeadshot = false;

    int selectedTeleport = -1;
    std::optional<SpecialLevel> isSpecialLevel;
    SpeedUpCost speedUpCostObj;
    int previousBackWaveNo = -1;

    std::vector<std::shared_ptr<Enemy>> enemyArr;
    std::vector<std::shared_ptr<Projectile>> e_bulletArr;
    std::vector<std::shared_ptr<Box>> boxArr;
    std::vector<std::shared_ptr<Barrel>> barrelArr;
    std::vector<DisplayPtr> trashArr;
    std::vector<std::shared_ptr<Movie>> crackArr;
    std::vector<std::shared_ptr<Movie>> coinArr, gemArr, ringArr, healthArr, weapArr;
    std::vector<std::shared_ptr<Movie>> traceHumanArr, traceAnimalArr;

    std::unique_ptr<SpritePool> revolverPool, machingunPool, bazookaPool, chickengunPool, sniperPool,
        coinPool, greenDeathPool;
    std::unique_ptr<ObstaclePool> trashPool;
    std::unique_ptr<TracePool> tracePoolHuman, tracePoolAnimal;
    std::vector<std::unique_ptr<SpriteImagesPool>> datailPools;  // index n - 1 holds "detail" + n

    Waves waves{*this};
    Weapons weapons{*this};
    HitTests hits{*this};
    LootDrops loot{*this};
    RoadProps props{*this};
    Road road{*this};
    EnemyMoves enemies{*this};
    BossSchedule bosses{*this};
    Horse horse{*this};
    Tutorials tutorials{*this};
    RunEnd ending{*this};

    // The run's distance (kept by the interface).
    int& dist();
    bool bossFightOn() const { return bossActive && bossIntro && boss != nullptr; }
    // The hero moves up or down the road (swipes).
    void SwapHero(bool up, bool inRun = false);
    void AddParticle(float x, float y, ParticleKind kind, Container& into) override;
    void stopHorseParticals();
    // Removes `obj` from its parent and disposes it; nothing for null.
    static void RFP(const DisplayPtr& obj);
    // A delayed call of the run: it ends with the run.
    void later(double seconds, std::function<void()> fn, const std::string& tag = {});

    // RunView.
    Hero& runHero() override { return *hero; }
    float roadSpeed() const override { return speed; }
    void setRoadSpeed(float s) override { speed = s; }
    bool isRunBack() const override { return runBack; }
    bool isEmptyBullet() const override { return emptybullet; }
    bool isBossActive() const override { return bossActive; }
    bool bossFight() const override { return bossFightOn(); }
    int roadTop() const override { return roadY; }
    int roadBottom() const override { return roadEndY; }
    int homeX() const override { return heroX; }
    int homeY() const override { return heroY; }
    int clipBullets() const override;
    bool weaponSwapping() const override;
    void HeroDeath() override { ending.HeroDeath(); }
    void ShowDamageText(int amount, bool nearHero, int x, int y) override;
    void ShowDamageEnemyText(int amount, bool critical, int x, int y) override;
    void RenewHp() override;
    void hideLifeBar(bool hide) override;
    void updateTaskInterface() override;
    void DeathEffect(int x, int y, DebrisKind kind, bool bullet) override {
        loot.DeathEffect(x, y, kind, bullet);
    }
    void SwapDepth() override { enemies.SwapDepth(); }
    void ShowHeadshot() override { weapons.ShowHeadshot(); }
    void ShowEffectZombieHitDisplay(int y) override { hits.ShowEffectZombieHitDisplay(y); }
    void EndEnemyBullet(DisplayObject& bullet, bool damage) override {
        enemies.EndEnemyBullet(bullet, damage);
    }
    void KillBox(Box& box) override { props.KillBox(box); }
    void BoxOnFloor(Box& box) override { props.BoxOnFloor(box); }
    void KillBarrel(Barrel& barrel) override { props.KillBarrel(barrel); }
    void dropEnemy(Enemy& enemy) override;
    void escapeEnemy(Enemy& enemy) override;
    std::shared_ptr<Movie> takeRocket() override { return bazookaPool->getSprite(); }
    void giveRocket(std::shared_ptr<Movie> rocket) override { bazookaPool->disposeSprite(std::move(rocket)); }

private:
    void IniBg();
    void IniBullets();
    void IniHero();
    void teleportToTutorial();
    void teleportTo(int k);
    void NullStat();
    void armRings();
    void registerContinuations();
    void teleportAnimation();

    int code_;
    int frameListener_ = 0;
};

}  // namespace bw
