/*
 * Carries a run into its endings: the flight back, the hero's death and the arrival at the end
 * house. Each ending pauses the world and lays a cut-scene over it, and the scene's callback
 * decides what follows: the resumed run, the revive offer or the statistics. ToRunBack clears the
 * road and sets the world up for running the other way. Arrival at the saloon is a chain of short
 * tweens, each started by the one before, that ends in the background's EndLevel.
 */
#include "run/run_end.h"

#include <cmath>

#include <fmt/format.h>

#include "actors/actor_clock.h"
#include "run/bg.h"
#include "run/hit_tests.h"
#include "run/ui/ui.h"
#include "run/world.h"
#include "shell/game.h"
#include "shell/main.h"

namespace bw {

ZombieCrowd::ZombieCrowd() {
    movie = gameMovie("enemy_bullet_end_mc");
    movie->touchable = false;
    addChild(movie);
    touchable = false;
}

// Both boxes must be in the same coordinates, so `space` has to be the one `box` was measured in;
// Road passes gameSp for both. A movie frame without a "hit" child counts as no contact.
bool ZombieCrowd::HitTest(const Rect& box, const DisplayObject& space) const {
    auto hit = movie->getChildByName("hit");
    return hit && HitTests::HitTestHero(hit->getBounds(&space), box);
}

std::shared_ptr<Movie> RunEnd::cutScene() const {
    return std::dynamic_pointer_cast<Movie>(w.getChildByName("rolik_mc"));
}

// The scene's hero holds a frame for each character, labelled with the character's id.
void RunEnd::showPlayedHero(Movie& cut, const std::string& symbol) {
    auto hero = childMovie(cut, "hero");
    if (!hero) return;
    const std::string& id = Game::_data->heroObject.selectedChar;
    // An id without a frame label raises MovieError; it is logged and the scene still plays, with
    // the hero left as he was.
    try {
        hero->goTo(id).playChildrenOnly();
    } catch (const MovieError& e) {
        Main::inst->platform().app.debugLine(fmt::format("{}: {}", symbol, e.what()));
    }
}

std::shared_ptr<Movie> RunEnd::addCutScene(const std::string& symbol) {
    auto cut = gameMovie(symbol);
    // Every scene gets this one name whatever its symbol, which is how cutScene() finds the one on
    // show.
    cut->name = "rolik_mc";
    cut->x = Game::GAME_WIDTH / 2.f;
    cut->y = float(Main::inst->movedY / 2);
    showPlayedHero(*cut, symbol);
    w.addChild(cut);
    return cut;
}

void RunEnd::MakeRunBack() {
    Hero& h = *w.hero;
    h.movie->scaleX = -1;
    h.movie->goTo("back").playChildrenOnly();
    w.Pause();
    auto cut = addCutScene("rolik_mc");
    // Counts begun stretches of bossdistConst: with a stretch of 1000, a distance of 2500 gives 3
    // and exactly 2000 gives 2.
    w.mileKof = int(std::ceil(w.dist() / double(World::bossdistConst)));
    // Without tutorial.first the run back is prepared at once beneath the scene, and SkipMovie
    // starts it when the scene ends. Otherwise the scene plays as far as "revive" and the offer
    // takes over, with ToRunBack not called here.
    if (!Game::_data->tutorial.first) {
        cut->playLabelToFunc("start", "end", [](const MovieCallbackArg&) {
            if (World::inst) World::inst->ending.SkipMovie();
        });
        // Has to come before the next two steps: it shows distMov again, and its killAll() would
        // cancel the delayed sound.
        ToRunBack();
        w.ui->distMov->visible = false;
        Main::inst->clocks().tweens.delayedCall(
            3.75, [] { Game::playSound("se_end"); }, w.weak_from_this());
    } else {
        std::weak_ptr<Movie> wc = cut;
        cut->playLabelToFunc("start", "revive", [this, wc](const MovieCallbackArg&) {
            if (auto c = wc.lock()) w.ui->offer.ShowRevive(c);
        });
    }
    w.ui->selector.weaponSelector->visible = false;
    Game::playSound("stopBg");
    Game::playSound("se_noammo");
}

void RunEnd::ToRunBack() {
    // Comes first because it empties movieSp and effectSp; the hint and the crowd added below
    // would otherwise be swept away as well.
    DeleteAllObjects();
    Main::inst->clocks().tweens.killAll();
    w.showTutorial = true;
    Hero& h = *w.hero;
    h.x = Game::GAME_WIDTH / 2.f;
    // Negative, so that Road::MoveTrash scrolls to the right.
    w.speed = -30;
    w.bg->LoadTexturesBack();
    h.StartPosition();
    auto hint = gameMovie("tutorial_run_mc");
    // Shares its name with the bubbles of Tutorials, so ShowTutorial and CloseTutorial remove this
    // hint too.
    hint->name = "tutor";
    hint->x = Game::GAME_WIDTH - 200.f;
    hint->y = Game::GAME_HEIGHT - 300.f;
    hint->touchable = false;
    w.movieSp->addChild(hint);
    w.zombSp = std::make_shared<Container>();
    w.zombSp->x = Game::GAME_WIDTH - 100.f;
    w.zombSp->y = float(Game::GAME_HEIGHT);
    w.zombSp->touchable = false;
    w.crowd = std::make_shared<ZombieCrowd>();
    w.crowd->name = "zcrowd";
    w.zombSp->addChild(w.crowd);
    w.effectSp->addChild(w.zombSp);
    w.ui->SwitchDist();
    w.ui->distMov->visible = true;
    // Exchanges the Click listener for Run, so AddListeners must have been called earlier in the
    // run.
    w.ui->controls.SwapListeners();
    h.movie->scaleX = -1;
    h.movie->goTo("back").playChildrenOnly();
    // From here on HeroDeath picks the other final scene and offers no revive, and SkipMovie
    // starts the music of the run back.
    w.nowGoingBack = true;
}

// Clears the road for a new phase; bossbool = true spares the boss. Both display containers are
// emptied whole, so anything meant to stay on screen has to be added after this call.
void RunEnd::DeleteAllObjects(bool bossbool) {
    for (auto& e : w.enemyArr) World::RFP(e);
    w.enemyArr.clear();
    for (auto* list : {&w.gemArr, &w.ringArr, &w.healthArr, &w.weapArr, &w.crackArr}) {
        for (auto& m : *list) World::RFP(m);
        list->clear();
    }
    for (auto& b : w.boxArr) World::RFP(b);
    w.boxArr.clear();
    for (auto& b : w.barrelArr) World::RFP(b);
    w.barrelArr.clear();
    for (auto& t : w.trashArr) t->removeFromParent();
    w.trashArr.clear();
    for (auto& c : w.coinArr) c->removeFromParent();
    w.coinArr.clear();
    // Projectiles end here too: unseen ones would otherwise still land on the hero.
    for (auto& b : w.e_bulletArr) {
        // The tween goes first, or its completion could still act for a projectile that has left
        // the run.
        runTweens().killTweensOf(b.get());
        World::RFP(b);
    }
    w.e_bulletArr.clear();
    while (w.effectSp->numChildren() > 0) w.effectSp->removeChildAt(0);
    if (w.boss && !bossbool) w.bosses.KillBoss(false);
    while (w.movieSp->numChildren() > 0) World::RFP(w.movieSp->getChildAt(0));
    w.ui->clearTextSprite();
}

void RunEnd::HeroDeath() {
    w.Pause();
    auto cut = addCutScene(w.nowGoingBack ? "final_2_mc" : "final_mc");
    // A revive is offered only on the way out and with tutorial.first set; every other death goes
    // straight to the statistics.
    if (w.nowGoingBack || !Game::_data->tutorial.first) {
        cut->playLabelToFunc("start", "end", [](const MovieCallbackArg&) {
            if (Ui::inst) Ui::inst->offer.ShowStat();
        });
    } else {
        std::weak_ptr<Movie> wc = cut;
        cut->playLabelToFunc("start", "revive", [this, wc](const MovieCallbackArg&) {
            if (auto c = wc.lock()) w.ui->offer.ShowRevive(c);
        });
    }
    Game::playSound("stopBg");
    Game::playSound("se_end");
}

void RunEnd::SkipMovie() {
    auto cut = cutScene();
    // The end of the scene and a tap on "skip" both lead here. Whichever comes second finds no
    // scene and returns, so Pause() is called once for each scene.
    if (!cut) return;
    World::RFP(cut);
    if (w.nowGoingBack) {
        Game::playSound("se_back");
        w.later(4, [] { Game::playSound("ingame"); });
    }
    w.Pause();
}

void RunEnd::EndGameMovie() {
    w.Pause();
    auto cut = addCutScene("saloon_end_mc");
    cut->playLabelToFunc("start", "end", [this](const MovieCallbackArg&) { EndGameMovieStats(); });
    // Puts the next boss a full stretch ahead of the present distance; with the two flags cleared
    // below, playEndless can carry on from here.
    w.bossdist = w.dist() + World::bossdistConst;
    w.ui->distMov->visible = false;
    w.bossActive = false;
    w.bossIntro = false;
    if (w.bg->endSaloon) w.bg->endSaloon->x -= 400;
    // Tutorials::EndMoveHero has walked him off to the house, so he is put back in his running
    // place.
    w.hero->x = float(w.heroX);
    Game::playSound("stopBg");
    Game::playSound("se_end");
}

void RunEnd::EndGameMovieStats() {
    // Stored before the switch, so the figure is ready when the statistics window opens.
    Game::stat.distance = w.dist();
    Game::inst->SwitchWindow("", "statend");
}

void RunEnd::playEndless() {
    w.ui->hideRunControls(false);
    w.ui->offer.ReviveContinue();
    Game::window = "game";
}

void RunEnd::HeroAnimBackSaloon() {
    // An unfinished tween would pull the hero elsewhere during these 0.3 s.
    runTweens().killTweensOf(w.hero.get());
    runTweens().to(
        w.hero, 0.3,
        {.to = {{TweenProp::X, 460}, {TweenProp::Y, 465 + float(Main::inst->movedY)}}, .ease = Ease::Linear});
}

// Stops the road and the input before the hops, since a swipe in the middle would start a move of
// its own against them.
void RunEnd::EndMoveHeroToSaloon() {
    w.speed = 0;
    w.ui->controls.RemoveListeners();
    if (w.crowd) w.crowd->Stay();
    StartTweenHero2();
}

// Offsets are taken from the hero's position at the call, so each hop must wait for the last to
// finish. From (460, 465), where HeroAnimBackSaloon leaves him with movedY 0, this one ends at
// (390, 430), the next at (320, 410), and the last slides him to x 270 at the same height.
void RunEnd::StartTweenHero2() {
    Hero& h = *w.hero;
    runTweens().to(w.hero, 0.3,
                   {.ease = Ease::Linear,
                    .curve = {{h.x - 35, h.y - 70}, {h.x - 70, h.y - 35}},
                    .onComplete = [this] { StartTweenHero3(); }});
}

void RunEnd::StartTweenHero3() {
    Hero& h = *w.hero;
    runTweens().to(w.hero, 0.3,
                   {.ease = Ease::Linear,
                    .curve = {{h.x - 35, h.y - 40}, {h.x - 70, h.y - 20}},
                    .onComplete = [this] { StartTweenHero4(); }});
}

void RunEnd::StartTweenHero4() {
    runTweens().to(w.hero, 0.2,
                   {.to = {{TweenProp::X, 270}, {TweenProp::Y, 410 + float(Main::inst->movedY)}},
                    .onComplete = [this] { w.bg->EndLevel(); }});
}

}  // namespace bw
