/*
 * Builds one run, advances it frame by frame and takes it down again. init sets the road's
 * measures, then makes layers, pools, hero and interface in that order, since later steps read
 * earlier ones, and finally hooks EnterFrame to the frame event. EnterFrame moves the scenery and
 * the actors first, then adds distance, which in turn brings on warnings, bosses and waves. Pause
 * holds tweens and animations together and must be undone before the next screen, which dispose
 * sees to.
 */
#include "run/world.h"

#include <cmath>

#include "actors/actor_clock.h"
#include "chimebox/sound_manager.h"
#include "data/boss_progress.h"
#include "data/capped_count.h"
#include "run/bg.h"
#include "run/particle_example.h"
#include "run/ui/ui.h"
#include "shell/game.h"
#include "shell/main.h"

namespace bw {

namespace {
// The light of a moonlit run, multiplied into the actors' colours: the blue of the night scenery.
constexpr std::uint32_t kMoonlight = 0x8f9ad6;
}  // namespace

// Only publishes the run. The building waits for init, because delayed calls and continuations use
// weak_from_this, which yields nothing until a shared pointer owns the object.
World::World(int code) : code_(code) {
    inst = this;
    setCurrent(this);
}

World::~World() {
    // A newer World may already have taken inst, so only its own entry is cleared.
    if (inst == this) inst = nullptr;
}

// The counter belongs to the interface, so this may be called only after init has made ui.
int& World::dist() { return ui->dist; }

void World::init() {
    Game::inst->wasspeciallevelnow = false;
    Data& data = *Game::_data;
    selectedTeleport = code_;
    // A special run carries code -2 but is stored as -1, so the teleport further down is skipped
    // for it.
    if (code_ == -2) {
        Game::inst->wasspeciallevelnow = true;
        selectedTeleport = -1;
        const auto& task = data.heroObject.currentTask;
        SpecialLevel s;
        s.boss = task ? task->boss : kSpecialTaskBosses[0];
        // The task's number is clamped to the wave table: with three stages, number 5 uses stage
        // 2. Without a task, the first special boss and stage 0 serve.
        int stage = std::clamp(task ? task->num : 0, 0, int(data.specialWave.size()) - 1);
        s.waves = int(std::floor(rnd() * double(data.specialWave[std::size_t(stage)].size())));
        isSpecialLevel = s;
    }
    addCapped(data.countPlay, 1);
    float movedY = float(Main::inst->movedY);
    // The whole road shifts with movedY: at 0 it spans 250 to 574 with the hero at 412, at 50 it
    // spans 300 to 624 with the hero at 462.
    roadY = int(250 + movedY);
    roadEndY = int(574 + movedY);
    heroY = roadY + (roadEndY - roadY) / 2;
    waves.nextDoSpawnTime = 300;
    // The special level must be settled by now, as IniBg chooses the tint and the scenery by it.
    IniBg();
    IniBullets();
    IniHero();
    ui = std::make_shared<Ui>(*this);
    ui->name = "ui";
    addChild(ui);
    ui->init();
    // Teleports write the distance, the saloon's place and an effect at the hero's position, so
    // interface, background and hero must all exist.
    if (!data.tutorial.first) teleportToTutorial();
    if (selectedTeleport != -1) teleportTo(selectedTeleport);
    startGame = true;
    Game::inst->showLoading(1);
    frameListener_ = addEventListener(EventType::EnterFrame, [this](Event&) { EnterFrame(); });
    NullStat();
    registerContinuations();
    Game::playSound("ingame");
    Game::inst->trackEvent("Run", "startAs", data.heroObject.selectedChar);
    armRings();
}

// The handlers are kept by the screens and may be called after this run has gone. Each therefore
// holds a weak pointer and does nothing once the run no longer exists.
void World::registerContinuations() {
    Screens& screens = Game::inst->screens();
    std::weak_ptr<DisplayObject> self = weak_from_this();
    auto withRun = [self](const std::function<void(World&)>& fn) {
        return [self, fn] {
            if (auto s = self.lock()) fn(static_cast<World&>(*s));
        };
    };
    screens.onContinuation("PauseRun", withRun([](World& w) { w.Pause(); }));
    screens.onContinuation("ReviveContinue", withRun([](World& w) {
                               if (w.ui->offer.open()) w.ui->offer.ReviveContinue();
                           }));
    screens.onContinuation("ReviveBack", withRun([](World& w) { w.ui->offer.ReviveBack(); }));
    // The shop laid over the run by the revive offer: its close and its video coins.
    screens.onContinuation("RenewData", withRun([](World& w) { w.ui->RenewData(); }));
    screens.onContinuation("AddVideoCoins",
                           withRun([](World& w) { w.ui->AddScores(videoCoinReward(*Game::_data)); }));
    screens.onBackInRun([self] {
        // With the run gone this answers false.
        auto s = self.lock();
        return s && static_cast<World&>(*s).ui->controls.DoPauseAndShowOptions();
    });
}

void World::armRings() {
    Data& data = *Game::_data;
    const CharacterRow* ringChar = data.ReturnCharById(kRingCharacter);
    // No ring is armed before the first tutorial is done or once the ring character is bought.
    if (!data.tutorial.first || (ringChar && ringChar->bought)) {
        ringSpawnChance = -1;
        return;
    }
    int r = data.heroObject.ring;
    // Up to ring 4 the value climbs in steps: for r = 2 it is 45 plus 0 to 9.
    if (r < 5)
        ringSpawnChance = (r + 1) * 15 + int(std::floor(rnd() * r * 5));
    else {
        // From ring 5 on the range is wide: for r = 10 it runs from 0 to 213, and in about 15 runs
        // of a hundred it is drawn afresh from 25 to 324.
        ringSpawnChance = int(std::floor(rnd() * 200)) + int(std::floor(rnd() * r * 1.5));
        if (rnd() > 0.85) ringSpawnChance = 25 + int(std::floor(rnd() * 300));
    }
}

void World::teleportAnimation() {
    auto t = gameMovie("teleport_animation_mc");
    t->x = hero->x;
    t->y = hero->y;
    t->touchable = false;
    effectSp->addChild(t);
    t->playTo(lastFrame());
    std::weak_ptr<DisplayObject> wt = t;
    later(3, [wt] { RFP(wt.lock()); });
}

void World::teleportToTutorial() {
    ringSpawnChance = -1;
    waves.currentPosition = -1;
    // Keeps EnterFrame from adding its forward step to the distance set below.
    tutorialMove = true;
    ui->distMov->visible = false;
    waves.nextDoSpawnTime = 200;
    dist() = 18000;
    bg->saloon->x = -900;
    teleportAnimation();
}

// Sets the counters as if k bosses had been passed. For k = 2 the distance is 100000, the next
// boss waits at 150000, the spawn counter is 45 (45.4 rounded) and signal_all drops by 2.
void World::teleportTo(int k) {
    bossCount = k;
    signal_all -= k;
    dist() = bossdistConst * k;
    bossdist = bossdistConst * (k + 1);
    waves.currentPosition = int(std::lround(22.7 * k));
    bg->saloon->x = -900;
    ui->SwitchDist(k);
    teleportAnimation();
    Game::inst->trackEvent("Run", "teleportTo", "boss" + std::to_string(k));
}

void World::NullStat() {
    Game::stat = Stat{};
    nowGoingBack = false;
}

void World::IniBg() {
    particle = std::make_shared<ParticleExample>();
    addChild(particle);
    stillSp = std::make_shared<Container>();
    stillSp->touchable = false;
    stillSp->visible = false;
    addChild(stillSp);
    gameSp = std::make_shared<Container>();
    addChild(gameSp);
    // The order of this list is the drawing order, from the background up to frontSp. Touch is
    // turned off for all six and then given back to enemySp alone.
    for (auto* layer : {&bgSp, &roadSp, &crackSp, &enemySp, &effectSp, &frontSp}) {
        *layer = std::make_shared<Container>();
        (*layer)->touchable = false;
        gameSp->addChild(*layer);
    }
    enemySp->touchable = true;
    // A special task is fought by moonlight: the actors, what they leave on the road and what flies
    // between them take the night's blue, as the scenery does.
    if (isSpecialLevel)
        for (auto* layer : {&crackSp, &enemySp, &effectSp}) (*layer)->tint = kMoonlight;
    // Added beside gameSp rather than inside it, so what it shows lies above the scene and does
    // not move with a shake.
    movieSp = std::make_shared<Container>();
    movieSp->touchable = false;
    addChild(movieSp);
    bg = std::make_unique<Bg>(*this, isSpecialLevel.has_value());
}

// Must run before the first shot: Weapons uses the pools without a null check and tells the
// revolver's from the rest by address.
void World::IniBullets() {
    revolverPool = std::make_unique<SpritePool>(5, 1, "bullet1");
    machingunPool = std::make_unique<SpritePool>(25, 1, "bullet3");
    bazookaPool = std::make_unique<SpritePool>(3, 1, "bullet4");
    chickengunPool = std::make_unique<SpritePool>(8, 1, "bullet5");
    sniperPool = std::make_unique<SpritePool>(3, 1, "bullet6");
    coinPool = std::make_unique<SpritePool>(50, 1, "coin_mc");
    trashPool = std::make_unique<ObstaclePool>(
        30, 1,
        std::vector<std::string>{"obstacle1", "obstacle2", "obstacle3", "obstacle4", "obstacle5", "obstacle6",
                                 "obstacle7"});
    tracePoolHuman = std::make_unique<TracePool>(
        80, 1, std::vector<std::string>{"footprints_down_1", "footprints_down_2", "footprints_down_3"});
    tracePoolAnimal = std::make_unique<TracePool>(
        80, 1, std::vector<std::string>{"footprints_up_1", "footprints_up_2", "footprints_up_3"});
    greenDeathPool = std::make_unique<SpritePool>(8, 1, "enemy_clash_mc");
    for (int n = 1; n <= 20; ++n)
        datailPools.push_back(std::make_unique<SpriteImagesPool>(3, 1, "detail" + std::to_string(n)));
}

void World::IniHero() {
    hero = std::make_shared<Hero>();
    // heroY must already include the shift of the road made in init.
    hero->x = float(heroX);
    hero->y = float(heroY);
    hero->name = "hero";
    hero->touchable = false;
}

void World::later(double seconds, std::function<void()> fn, const std::string& tag) {
    // The run is passed as owner, which is why callers may capture this; the tag lets them cancel
    // the call by name, as Weapons does for its cool-down.
    runTweens().delayedCall(seconds, std::move(fn), weak_from_this(), tag);
}

void World::RFP(const DisplayPtr& obj) {
    if (!obj) return;
    obj->removeFromParent();
    obj->dispose();
}

void World::EnterFrame() {
    // What a shake uncovers is a screen of fill under the scene: drawn only while the scene is moved.
    stillSp->visible = gameSp->x != 0 || gameSp->y != 0;
    if (pause || !startGame) return;
    if (runBack)
        bg->MoveObjectBack();
    else
        bg->MoveObject();
    enemies.MoveEnemy();
    if (pause) return;  // a hand hint stopped the run in this frame
    road.MoveTrash();
    if (pause) return;
    if (boss) boss->MoveBoss();
    // Scenery, enemies and the boss move even before this gate; distance, spawns and shooting wait
    // until the run is really under way.
    if (!(startMove && showTutorial && !bg->endlevel)) return;
    // Wraps by hand, since overflowing a signed int is undefined.
    globalTik = globalTik == INT_MAX ? 0 : globalTik + 1;
    // The fraction is dropped: speed 8 adds 480 units a second, while 0.9 adds nothing.
    if (!endMove && !tutorialMove) dist() += int(speed);
    if (globalTik % 10 == 0) {
        ui->RenewDist();
        enemies.SwapDepth();
    }
    if (runBack) {
        // Comes on top of the step above. With speed -8, mileKof 1 and neither endMove nor
        // tutorialMove set, the distance falls by 16 a frame, and below 3000 the way back is
        // brought to its end.
        dist() += int(speed * mileKof);
        if (dist() < 3000) bg->EndMoving();
        if (globalTik % 5 == 0 && hero->x > Game::GAME_WIDTH / 2.f - 200 && speed != 0) {
            hero->x -= 1;
            if (moveZombie && zombSp) zombSp->x -= 1.5f;
        }
        if (!moveZombie && zombSp) {
            // The horde's own speed fades by 0.01 a frame, from 1 to nothing in about a hundred
            // frames; after that it shifts by a quarter of the speed, as the road does.
            if (zombSpeed >= 0) {
                zombSp->x -= speed / 4 + zombSpeed;
                zombSpeed -= 0.01f;
            } else {
                zombSp->x -= speed / 4;
            }
        }
        if (globalTik % 70 == 0) road.MakeBackWave();
    } else {
        // Boxes and barrels come only at normal pace and outside boss fights. A tick that falls in
        // a faster stretch is lost, and the next chance is a full 400 or 750 frames later.
        bool calm = !bossActive && speed > 0 && speed <= constSpeed;
        if (globalTik % 400 == 0 && calm) {
            int stage = Game::_data->heroObject.currentTask ? Game::_data->heroObject.currentTask->num : 0;
            if (!isSpecialLevel || stage < 2 || rnd() > 0.5) props.MakeBox();
        }
        if (globalTik % 750 == 0 && calm) props.MakeBarrel();
    }
    // Two warnings come before a boss, by default at a third and two thirds of the 50000 units;
    // signal_count keeps each from repeating.
    if (!signalBool &&
        ((dist() > signal_dist1 && signal_count == 0) || (dist() > signal_dist2 && signal_count == 1)) &&
        !endMove) {
        signal_count += 1;
        bosses.MakeSignal();
    }
    // The distance stays beyond the mark in the frames that follow, so bossActive is what keeps a
    // second boss from being made.
    if (!bossActive && dist() > bossdist && !runBack && !endMove) {
        bosses.MakeBoss("before");
        bossActive = true;
        waves.currentPosition += 1;
    }
    // The countdown runs in distance, not time: 300 units at speed 8 last 38 frames. The last 3000
    // units before a boss start no wave, though the count goes on falling.
    waves.nextDoSpawnTime -= int(speed);
    if (waves.nextDoSpawnTime <= 0 && !runBack && dist() + 3000 < bossdist) waves.doSpawn();
    if (globalTik % 75 == 0 && !runBack && !bossActive) road.MakeTrash();
    // Shooting comes last, so the shot is aimed after everything has moved in this frame.
    if (attack) weapons.ClickDisplay(float(Game::TOUCH_X), float(Game::TOUCH_Y));
}

void World::Pause() {
    pause = !pause;
    Clocks& c = Main::inst->clocks();
    // setState hands back the state it replaces, and tmpInt keeps it so that thaw can resume
    // exactly that. Nothing else may write tmpInt during a pause, and a second freeze would store
    // STOPPED.
    auto freeze = [](Movie& m) { m.tmpInt = m.setState(Movie::STOPPED); };
    auto thaw = [](Movie& m) { m.setState(Movie::PlayState(m.tmpInt)); };
    if (pause) {
        if (auto flash = getChildByName("white_boom")) RFP(flash);
        c.tweens.pauseAll();
        freeze(*hero->movie);
        for (auto& e : enemyArr) freeze(*e->movie);
        if (boss) freeze(boss->figure());
        if (crowd) crowd->Stay();
        bosses.RemoveMov();
    } else {
        c.tweens.resumeAll();
        thaw(*hero->movie);
        for (auto& e : enemyArr) thaw(*e->movie);
        if (boss) thaw(boss->figure());
        if (crowd) crowd->Run();
    }
    // A shake held halfway would otherwise leave the scene displaced.
    gameSp->x = 0;
    gameSp->y = 0;
}

void World::dispose() {
    // A run left while paused must not leave the next screen's tweens held.
    if (pause) {
        pause = false;
        Main::inst->clocks().tweens.resumeAll();
    }
    Main::inst->stage().removeEventListeners();
    // What the run scheduled ends with it: its own delayed calls are owned by its objects, which go now.
    removeEventListener(frameListener_);
    startGame = false;
}

void World::SwapHero(bool up, bool inRun) {
    // A paused run takes a swipe only while the boss hand hint is up; that swipe clears the hint
    // and resumes the run. Pause is a toggle, so the flag has to be lowered along with it.
    if (pause && !bossHandShowed) return;
    if (bossHandShowed) {
        for (const char* n : {"shadowQ_R", "shadowQ_RR", "shadowQ_L", "shadowQ_LL"})
            RFP(movieSp->getChildByName(n));
        bossHandShowed = false;
        Pause();
    }
    // No swipe counts until the saloon has scrolled well off to the left, nor after the hero's
    // death.
    if (bg->saloon->x > -650 || hero->death) return;
    int mid = roadY + (roadEndY - roadY) / 2;
    auto& tw = runTweens();
    if (inRun) {
        // Moves 75 points at a time, held within 140 of the road's middle: with the middle at 412,
        // a swipe up from 300 stops at 272 instead of 225.
        float target =
            up ? std::max(hero->y - 75, float(mid - 140)) : std::min(hero->y + 75, float(mid + 140));
        if (bossFightOn()) {
            // In a boss fight the hero also moves by himself, so his tweens and pending moves are
            // cancelled first and taken up again when the dodge ends.
            tw.killTweensOf(hero.get());
            hero->removeMovementDelayedCalls();
            hero->Run();
            tw.to(hero, 0.25,
                  {.to = {{TweenProp::Y, target}},
                   .onComplete = whileAlive<Hero>(*hero, [](Hero& h) { h.StayAndRandMove(); })});
            RFP(movieSp->getChildByName("tutor"));
        } else {
            tw.to(hero, 0.25, {.to = {{TweenProp::Y, target}}});
        }
        return;
    }
    // posY is a lane from 0 to 2, and this check keeps the index below in range. With the middle
    // at 412 the lanes lie at 332, 412 and 512.
    if ((up && hero->posY == 0) || (!up && hero->posY == 2)) return;
    tw.killTweensOf(hero.get());
    hero->posY += up ? -1 : 1;
    int lanes[3] = {mid - 80, mid, mid + 100};
    tw.to(hero, 0.25, {.to = {{TweenProp::Y, float(lanes[hero->posY])}}});
    // Depth is sorted again once the move has had its quarter second, when the hero stands in the
    // new lane.
    later(0.25, [this] { enemies.SwapDepth(); });
    RFP(movieSp->getChildByName("tutor"));
}

void World::AddParticle(float x, float y, ParticleKind kind, Container& into) {
    particle->addPlayer(x, y, kind, into);
}

void World::stopHorseParticals() {
    // A failure while stopping the particles is only logged, so the run goes on.
    try {
        particle->stopHorseP();
    } catch (const std::exception& e) {
        Main::inst->platform().app.debugLine(std::string("partStoperror: ") + e.what());
    }
}

int World::clipBullets() const { return ui->selector.oboima; }
bool World::weaponSwapping() const { return ui->selector.tweenBool; }
void World::ShowDamageText(int amount, bool nearHero, int x, int y) {
    ui->ShowDamageText(amount, nearHero, x, y);
}
void World::ShowDamageEnemyText(int amount, bool critical, int x, int y) {
    ui->ShowDamageEnemyText(amount, critical, x, y);
}
void World::RenewHp() { ui->RenewHp(); }
void World::hideLifeBar(bool hide) { ui->hideLifeBar(hide); }
void World::updateTaskInterface() { ui->updateTaskInterface(); }

void World::dropEnemy(Enemy& enemy) {
    auto it = std::find_if(enemyArr.begin(), enemyArr.end(), [&](auto& e) { return e.get() == &enemy; });
    if (it == enemyArr.end()) return;
    // Holds the enemy through the erase, which may drop the last reference, so that RFP still has
    // a live object. An enemy not in the list is ignored, and callers looping over enemyArr must
    // allow for the erase.
    auto keep = *it;
    enemyArr.erase(it);
    RFP(keep);
}

void World::escapeEnemy(Enemy& enemy) { dropEnemy(enemy); }

}  // namespace bw
