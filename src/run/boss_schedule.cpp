/*
 * Takes a boss from its arrival to the stretch of road after it. MakeBoss("before") puts the actor
 * on the road and MakeBoss("start") opens the intro banner, whose labels drive BossTxt and whose
 * end calls EndIntro, where the fight begins. At the death KillBossStatistic must run before
 * KillBoss, which clears the `w.bossObj` it reads. KillBoss then sets the next distances through
 * nextSegment, or also ends a special run after a wait. `w.bossCount` already includes the boss on
 * the road, since MakeBoss raises it on creation.
 */
#include "run/boss_schedule.h"
#include "data/capped_count.h"
#include "data/task_progress.h"

#include <algorithm>
#include <cmath>

#include "actors/actor_clock.h"
#include "actors/bosses/roster.h"
#include "chimebox/sound_manager.h"
#include "run/bg.h"
#include "run/ui/text_styles.h"
#include "run/ui/ui.h"
#include "run/world.h"
#include "shell/game.h"
#include "shell/main.h"

namespace bw {

namespace {
// Where the boss is drawn in the intro banner's slot: its middle, the top of its head, and how much
// larger it is there; the head comes just below the band.
constexpr float kPortraitMiddleX = 260, kPortraitTop = -150;
constexpr float kPortraitScale = 1.5f;
// The widest a boss is drawn there, in points.
constexpr float kPortraitWidth = 640;
// The lowest its feet come on the widest screens, above the bottom edge (a taller screen brings the edge
// up the banner by half its extra height), and the farthest right it reaches, short of the skull badge
// with the kill count (both in the slot's points).
constexpr float kPortraitBottom = 290, kPortraitRight = 250;
}  // namespace

void BossSchedule::MakeSignal() {
    auto sign = gameMovie("sign_mc");
    sign->x = Game::GAME_WIDTH + 100.f;
    sign->y = w.roadY + 16.f;
    sign->goTo(0).stop();
    sign->touchable = false;
    std::string text;
    auto names = Game::_dataText->list("_signText");
    if (rnd() > 0.5 && !names.empty()) {
        // The `min` covers a random value of exactly 1: with four names it would give index 4, and
        // is held to 3.
        text = names[std::min(std::size_t(std::floor(rnd() * double(names.size()))), names.size() - 1)];
    } else {
        text = std::to_string(w.signal_all) + " " + Game::GetString("_signMiles");
    }
    auto t = styledText(130, 34, text, styles::signal());
    t->x = -65;
    t->y = -140;
    t->setRotation(0.104f);
    sign->addChild(t);
    // Child 0 puts the sign behind the enemies.
    w.enemySp->addChildAt(sign, 0);
    w.signal = sign;
    w.signalBool = true;
}

// "before" creates the boss and "start" begins its intro, which needs a boss already made. Neither
// does anything in the run back.
void BossSchedule::MakeBoss(const std::string& status) {
    if (w.runBack) return;
    Data& data = *Game::_data;
    if (status == "before") {
        BossRow* row = nullptr;
        if (w.isSpecialLevel) {
            row = data.ReturnBossById(w.isSpecialLevel->boss);
            int stage = data.heroObject.currentTask ? data.heroObject.currentTask->num : 0;
            // Writes the hit points into the row itself, picked by the task's stage: no task
            // counts as stage 0, and a stage above 2 uses the last entry.
            if (row) row->hp = kSpecialBossHp[std::size_t(std::clamp(stage, 0, 2))];
        } else if (w.bossCount < kRoadBossCount) {
            row = data.ReturnBossById(data.bossOrder[std::size_t(w.bossCount)]);
        }
        w.bossCount += 1;
        // With eleven road bosses, the eleventh call raises the count to 11 and still gets a row.
        // The twelfth finds none, makes it 12, and brings the end house in place of a boss,
        // returning before the row is used.
        if (w.bossCount > kRoadBossCount) {
            w.bossCount = 0;
            w.bg->addEndSaloon();
            return;
        }
        w.bossObj = row;
        // Every row the road stages (the order's eleven, the loaded task's boss) has its actor.
        w.boss = makeBoss(*row);
        w.boss->touchable = false;
        w.enemySp->addChild(w.boss);
        return;
    }
    if (status == "start" && w.boss) IntroBoss();
}

// Stops the horse and the attack, clears the road, shows the banner and pauses the run. EndIntro
// undoes the pause, so the two have to stay paired.
void BossSchedule::IntroBoss() {
    w.horse.stopHorse(0);
    Game::playSound("stopBg");
    Game::playSound("se_boss");
    w.dontAttack = true;
    w.attack = false;
    w.bossIntro = true;
    w.ending.DeleteAllObjects(true);
    intro_ = gameMovie("enemy_intro");
    // The boss itself poses in the banner's slot, half as large again, feet on the slot's mark.
    if (auto slot = std::dynamic_pointer_cast<Container>(intro_->getChildByName("enemy"));
        slot && w.bossObj) {
        auto pose = gameMovie(std::string(w.bossObj->mov));
        pose->name = "portrait";
        pose->touchable = false;
        // The pose is set before measuring, because the bounds depend on the frame shown.
        pose->goTo("stay").stop();
        // A long or tall boss is drawn smaller, so that the banner shows the whole of it.
        Rect own = pose->getBounds(pose.get());
        // The smallest of three scales wins. For a boss 500 wide and 400 high with movedY at 0
        // they are 1.5, 640 / 500 = 1.28 and 440 / 400 = 1.1, so it is drawn at 1.1. The `max`
        // keeps an empty picture from dividing by zero.
        float scale = std::min(
            {kPortraitScale, kPortraitWidth / std::max(own.width, 1.f),
             (kPortraitBottom - float(Main::inst->movedY) / 2 - kPortraitTop) / std::max(own.height, 1.f)});
        // Centres the boss at 260 unless its right edge would pass 250, and then moves it left. In
        // the example above, with bounds from -250 to 250, that gives min(260, 250 - 275) = -25.
        pose->x = std::min(kPortraitMiddleX - (own.x + own.width / 2) * scale,
                           kPortraitRight - (own.x + own.width) * scale);
        // Puts the top of the bounds at -150 whatever the scale. With bounds from -400 to 0 and a
        // scale of 1.1, the feet come to 290, the lowest allowed.
        pose->y = kPortraitTop - own.y * scale;
        pose->scaleX = pose->scaleY = scale;
        slot->addChild(pose);
    }
    intro_->name = "intro";
    intro_->x = Game::GAME_WIDTH / 2.f;
    intro_->y = float(Game::GAME_HEIGHT - 640 + Main::inst->movedY / 2);
    w.addChild(intro_);
    intro_->playAndCallFunctionLabel(
        "start", "end", {"name_start", "name_off"},
        [this](const MovieCallbackArg& a) {
            if (auto* label = std::get_if<std::string>(&a)) BossTxt(*label);
        },
        [this](const MovieCallbackArg&) { EndIntro(); });
    w.Pause();
}

// Handles the two labels of the banner: the texts are added at the first and found again by name
// at the second.
void BossSchedule::BossTxt(const std::string& label) {
    if (!intro_ || !w.bossObj) return;
    if (label == "name_start") {
        auto name = styledText(390, 150, Game::GetString(std::string(w.bossObj->name)), styles::boss());
        name->setWrap(false);
        name->name = "boss_name";
        name->x = -431;
        name->y = 80;
        name->setRotation(-0.17f);
        intro_->addChild(name);
        // The kills before this fight, as the count rises only in KillBossStatistic.
        auto kills = styledText(85, 80, std::to_string(w.bossObj->deathQuan), styles::boss());
        kills->name = "boss_kill";
        kills->x = 361;
        kills->y = 548;
        kills->setRotation(-0.17f);
        intro_->addChild(kills);
    } else if (label == "name_off") {
        World::RFP(intro_->getChildByName("boss_name"));
        World::RFP(intro_->getChildByName("boss_kill"));
    }
}

// Removes the banner, lifts the pause and hands control to the fight. If the boss is gone by now,
// no fight is set up.
void BossSchedule::EndIntro() {
    Game::playSound("ingame");
    w.ui->ShowAim();
    World::RFP(intro_);
    intro_.reset();
    w.Pause();
    if (!w.boss) return;
    w.boss->PlayBoss();
    w.ui->AddBossHp();
    w.dontAttack = false;
    w.hero->StayToBoss();
    // This one boss comes with a control hint, and the run is paused again while it shows.
    if (w.bossObj && w.bossObj->id == 7) {
        auto hint = gameMovie("tutorial_run_mc");
        hint->scaleX = -1;
        hint->x = 235;
        hint->y = Game::GAME_HEIGHT - 100 - hint->getBounds(hint.get()).height;
        hint->name = "tutor";
        hint->stop();
        // Holds the hint on its own frame while its parts go on playing.
        hint->playChildrenOnly();
        for (auto [n, dy] :
             {std::pair{"Layer_2", -70.f}, {"Layer_1", 52.f}, {"Layer_3", -100.f}, {"Layer_4", -100.f}})
            if (auto c = hint->getChildByName(n)) c->y += dy;
        float H = float(Game::GAME_HEIGHT), W = float(Game::GAME_WIDTH);
        // Vertices 0 and 2 are the left edge, 1 and 3 the right, so the shade runs from `a0` to
        // `a1` across the quad.
        auto shade = [&](const char* n, float x, float width, float a0, float a1) {
            auto q = std::make_shared<Quad>(width, H, 0x000000);
            q->name = n;
            q->x = x;
            q->setVertexAlpha(0, a0);
            q->setVertexAlpha(2, a0);
            q->setVertexAlpha(1, a1);
            q->setVertexAlpha(3, a1);
            q->touchable = false;
            w.movieSp->addChild(q);
        };
        // Darkens the stage except for a gap from 185 to 235: half dark up to 135, fading out by
        // 185, fading in from 235 and half dark again from 285. Neighbouring quads share their
        // alpha at 135 and 285, so no step shows.
        shade("shadowQ_LL", 0, 135, 0.5f, 0.5f);
        shade("shadowQ_L", 135, 50, 0.5f, 0);
        shade("shadowQ_R", 235, 50, 0, 0.5f);
        shade("shadowQ_RR", 285, W - 285, 0.5f, 0.5f);
        w.movieSp->addChild(hint);
        w.Pause();
        w.bossHandShowed = true;
    }
}

void BossSchedule::FireBoss(const std::string& kind, int x, int y) {
    auto shot = parseBossShot(kind);
    if (!shot) {
        Main::inst->platform().app.debugLine("FireBoss: no boss projectile \"" + kind + "\"");
        return;
    }
    auto bullet = BossBullet::make(*shot, x, y);
    // The shot goes both on the effects layer and into the list of enemy bullets. An unknown kind
    // has returned above with a debug line and adds nothing.
    w.effectSp->addChild(bullet);
    w.e_bulletArr.push_back(bullet);
}

void BossSchedule::WhiteBoom() {
    auto flash = std::make_shared<Quad>(float(Game::GAME_WIDTH), float(Game::GAME_HEIGHT), 0xFFFFFF);
    flash->name = "white_boom";
    flash->alpha = 0.5f;
    flash->touchable = false;
    w.addChild(flash);
    auto& tw = runTweens();
    // Full white is reached at 0.1 and held until 0.2, then fades to nothing by 0.4. The removal
    // at 0.5 comes after both tweens.
    tw.to(flash, 0.1, {.to = {{TweenProp::Alpha, 1}}});
    tw.to(flash, 0.2, {.to = {{TweenProp::Alpha, 0}}, .delay = 0.2});
    // A weak pointer, so that the waiting call does not keep the flash alive if it is removed
    // sooner.
    std::weak_ptr<DisplayObject> wf = flash;
    w.later(0.5, [wf] { World::RFP(wf.lock()); });
}

void BossSchedule::KillBossStatistic() {
    BossRow* row = w.bossObj;
    if (!row) return;
    row->death = true;
    addCapped(row->deathQuan, 1);
    // A rate of 0.25 gives a card and an artifact for about one kill in four.
    if (rnd() < row->artDropRate) {
        addCapped(row->card, 1);
        w.loot.MakeArtifact();
    }
    World::RFP(w.movieSp->getChildByName("tutor"));
    // Special bosses with an id of kRoadBossCount or more have no achievement. Id 3 asks for
    // "boss3".
    if (row->id < kRoadBossCount) Game::inst->getAchivement("boss" + std::to_string(row->id));
    HeroObject& record = Game::_data->heroObject;
    // Whether the hero is at full health is judged at the moment of the kill.
    if (addTaskProgress(record, TaskEvent::BossKill, {.heroHpFull = w.hero->hp >= w.hero->hpMax}))
        w.ui->updateTaskInterface();
}

// Places the next boss one full stretch ahead and the two signs at its thirds: at distance 1000
// with a stretch of 300, the signs come at 1100 and 1200 and the boss at 1300.
void BossSchedule::nextSegment() {
    int d = w.dist();
    // The count includes the boss just beaten, so with eleven bosses the ninth kill is the last to
    // speed the horse up.
    if (w.bossCount + 1 < kRoadBossCount && !w.isSpecialLevel) w.horse.AddSpeedUp();
    w.bossdist = d + World::bossdistConst;
    w.signal_dist1 = d + World::bossdistConst / 3;
    w.signal_dist2 = d + 2 * World::bossdistConst / 3;
    w.signal_count = 0;
    w.bossActive = false;
    w.bossIntro = false;
    w.horse.stopHorse();
    w.ui->SwitchDist(w.bossCount);
    w.ui->HideAim();
}

void BossSchedule::endSpecialRunLater() {
    w.ui->distMov->visible = false;
    w.later(4, [this] { doEndGame(); });
}

// `playSound` decides more than the sound: without it there is no banner, health or coins either.
void BossSchedule::KillBoss(bool playSound) {
    if (!w.boss) return;
    if (w.isSpecialLevel) endSpecialRunLater();
    // Stops the boss's running tweens before the rest of the clean-up, so that none goes on moving
    // it.
    runTweens().killTweensOf(w.boss.get());
    w.bossObj = nullptr;
    nextSegment();
    w.enemies.SwapDepth();
    w.ui->RemoveBossHp();
    if (playSound) {
        Game::playSound("z_monsterkill");
        auto banner = gameMovie("zombTalkboss_mc");
        banner->name = "bossmov";
        banner->touchable = false;
        banner->x = float(Game::GAME_WIDTH);
        banner->y = float(Game::GAME_HEIGHT + 300);
        if (auto txt = childMovie(*banner, "txt")) txt->goTo(0).stop();
        w.movieSp->addChild(banner);
        // RemoveMov may take the banner away early, so the tween's end checks that it still
        // exists.
        std::weak_ptr<Movie> wb = banner;
        runTweens().to(banner, 0.3,
                       {.to = {{TweenProp::Y, float(Game::GAME_HEIGHT)}},
                        .ease = Ease::BackOut,
                        .onComplete = [this, wb] {
                            if (auto b = wb.lock()) PlayMov(b);
                        }});
        // The third boss scatters nothing here. Otherwise there are 2 to 5 health packs and 3 to 6
        // coin drops.
        if (w.bossCount != 3) {
            int packs = 2 + int(std::floor(rnd() * 4)), coins = 3 + int(std::floor(rnd() * 4));
            // Between 75 and 224 points below the middle: on a stage 640 high, from 395 to 544.
            auto y = [] { return Game::GAME_HEIGHT / 2 + 150 + int(std::floor(rnd() * 150)) - 75; };
            for (int i = 0; i < packs; ++i)
                w.loot.MakeHealth(Game::GAME_WIDTH / 2 + int(std::floor(rnd() * 300)), y());
            for (int i = 0; i < coins; ++i)
                w.loot.MakeCoin(Game::GAME_WIDTH / 2 - 100 + int(std::floor(rnd() * 300)), y());
        }
    }
    w.boss->disposeFilter();
    // Only in the run back is the actor taken off here. Otherwise `w.boss` still points to it
    // after the kill, although `w.bossObj` is already null.
    if (w.runBack) {
        World::RFP(w.boss);
        w.boss.reset();
    }
}

void BossSchedule::doEndGame() {
    // Pause is also what ends a pause, as in EndIntro, so a run that is already paused must not go
    // through it again.
    if (!w.pause) w.Pause();
    w.ui->selector.weaponSelector->visible = false;
    w.ui->hideLifeBar(true);
    Game::stat.distance = w.dist();
    // Raised before the results save, so that closing the game on the results keeps the won stage.
    if (auto& task = Game::_data->heroObject.currentTask) task->num += 1;
    Game::inst->SwitchWindow("", "statwithblacknoreplay");
}

void BossSchedule::PlayMov(const std::shared_ptr<Movie>& banner) {
    // Leaves the banner up for 2, then drops it to 400 below the stage's edge and removes it.
    std::weak_ptr<Movie> wb = banner;
    runTweens().to(banner, 0.3,
                   {.to = {{TweenProp::Y, float(Game::GAME_HEIGHT + 400)}},
                    .ease = Ease::BackIn,
                    .delay = 2,
                    .onComplete = [wb] { World::RFP(wb.lock()); }});
}

void BossSchedule::RemoveMov() {
    if (auto banner = w.movieSp->getChildByName("bossmov")) {
        // The tweens go first, so their end handlers do not act on a banner that has been removed.
        runTweens().killTweensOf(banner.get());
        World::RFP(banner);
    }
}

}  // namespace bw
