/*
 * Puts crates and barrels on the road and plays out their end: crack, explosion, shake of the
 * scene, loot or blast, and task progress. Cracks and most explosions are listed in w.crackArr,
 * and RemoveBoom acts only on a movie still listed there, so its timers do no harm when the movie
 * was cleared earlier. The timers hold weak pointers and so keep no movie alive.
 */
#include "run/props.h"
#include "data/task_progress.h"

#include <cmath>

#include "actors/actor_clock.h"
#include "run/ui/ui.h"
#include "run/world.h"
#include "shell/game.h"

namespace bw {

void RoadProps::MakeBox() {
    // No crates come until the first tutorial flag is set.
    if (!Game::_data->tutorial.first) return;
    auto box = std::make_shared<Box>();
    w.boxArr.push_back(box);
    box->x = float(Game::GAME_WIDTH);
    box->y = -100;
    box->touchable = false;
    if (w.waves.currentPosition < 20) box->hp = 45;
    // The crate starts in the effect layer; BoxOnFloor takes it out again once it is down.
    w.effectSp->addChild(box);
    float land = float(w.roadY + 30 + rnd() * 300);
    std::weak_ptr<Box> wb = box;
    auto down = [wb] {
        if (auto b = wb.lock()) b->OnFloor(false);
    };
    // Half of the crates fall for two seconds; the others stand at their landing height at once.
    if (rnd() > 0.5) {
        runTweens().to(box, 2, {.to = {{TweenProp::Y, land}}, .ease = Ease::Linear, .onComplete = down});
    } else {
        box->y = land;
        down();
    }
}

void RoadProps::BoxOnFloor(Box& box) {
    box.movie->goTo("stay_stop").stop();
    box.immortal = false;
    // Tested because the box may have another parent or none.
    if (box.parent() == w.effectSp.get()) w.effectSp->removeChild(&box);
    w.enemies.SwapDepth();
}

void RoadProps::MakeCrack(float x, float y, double bossLife) {
    // ceil gives 0 when rnd() is exactly 0, and the clamp turns that into 1.
    int n = std::clamp(int(std::ceil(rnd() * 4)), 1, 4);
    auto crack = gameMovie("crack" + std::to_string(n) + "_mc");
    crack->x = x;
    crack->y = y;
    crack->touchable = false;
    w.crackSp->addChild(crack);
    w.crackArr.push_back(crack);
    // With 0 or less no timer is set, and the crack stays until other code clears it.
    if (bossLife > 0) {
        std::weak_ptr<Movie> wc = crack;
        w.later(bossLife, [this, wc] {
            if (auto c = wc.lock()) RemoveBoom(c);
        });
    }
}

void RoadProps::KillBox(Box& box) {
    // Erasing the box from boxArr may drop its last owner, so this pointer keeps it alive to the
    // end of the method.
    auto keep = box.shared_from_this();
    MakeBoom(int(box.x), int(box.y));
    MakeCrack(box.x, box.y);
    switch (box.type) {
        case BoxContent::Gem:
            w.loot.MakeGem(int(box.x), int(box.y));
            // The two extra gems are rolled separately, 34% and 8%, so a crate gives one to three.
            if (rnd() > 0.66) w.loot.MakeGem(int(box.x), int(box.y));
            if (rnd() > 0.92) w.loot.MakeGem(int(box.x), int(box.y));
            break;
        // Four to six coins.
        case BoxContent::Coin: w.loot.MakeCoin(int(box.x), int(box.y), int(std::floor(4 + rnd() * 3))); break;
        default: w.loot.MakeBonusWeapon(int(box.x), int(box.y), box.type); break;
    }
    std::erase_if(w.boxArr, [&](auto& b) { return b.get() == &box; });
    World::RFP(keep);
    BoomDisplay(true, true);
    if (addTaskProgress(Game::_data->heroObject, TaskEvent::Box)) w.ui->updateTaskInterface();
}

void RoadProps::MakeBarrel() {
    auto barrel = std::make_shared<Barrel>(false);
    barrel->touchable = false;
    w.enemySp->addChild(barrel);
    w.barrelArr.push_back(barrel);
    barrel->x = Game::GAME_WIDTH + 100.f;
    // Heights run from roadY + 30 to roadEndY + 10.
    barrel->y = float(w.roadY + 30 + rnd() * (w.roadEndY - w.roadY - 20));
    w.enemies.SwapDepth();
}

void RoadProps::KillBarrel(Barrel& barrel) {
    // Holds the barrel while it is taken out of barrelArr, as in KillBox.
    auto keep = barrel.shared_from_this();
    MakeCrack(barrel.x, barrel.y);
    // While runBack is set the barrel only bursts: no shake, no small explosions and no enemies
    // killed.
    if (!w.runBack) {
        MakeBoomBarrel(int(barrel.x), int(barrel.y - 30), true);
        BoomDisplay(false, false, 40, true);
        // Loops over a copy, so the loop holds even if a death changes enemyArr. The reach is less
        // than 200 to each side and less than 100 up or down: a barrel at x 500 hits enemies
        // between 300 and 700.
        for (auto& e : std::vector<std::shared_ptr<Enemy>>(w.enemyArr))
            if (!e->death && std::abs(e->x - barrel.x) < 200 && std::abs(e->y - barrel.y) < 100)
                e->Death(false);
    } else {
        MakeBoomBarrel(int(barrel.x), int(barrel.y - 30), false);
    }
    std::erase_if(w.barrelArr, [&](auto& b) { return b.get() == &barrel; });
    World::RFP(keep);
    if (addTaskProgress(Game::_data->heroObject, TaskEvent::Barrel)) w.ui->updateTaskInterface();
}

std::shared_ptr<Movie> RoadProps::explosion(const std::string& symbol, int x, int y) {
    auto boom = gameMovie(symbol);
    boom->x = float(x);
    boom->y = float(y);
    boom->touchable = false;
    w.effectSp->addChild(boom);
    w.crackArr.push_back(boom);
    return boom;
}

std::string RoadProps::explosionSymbol(int n) { return "explosion" + std::to_string(n) + "mc"; }

void RoadProps::PlayBoom(const std::string& symbol, int x, int y) {
    auto boom = explosion(symbol, x, y);
    boom->playTo(lastFrame());
    std::weak_ptr<Movie> wb = boom;
    w.later(0.8, [this, wb] {
        if (auto b = wb.lock()) RemoveBoom(b);
    });
}

void RoadProps::MakeBoom(int x, int y) {
    PlayBoom(explosionSymbol(std::clamp(int(std::ceil(rnd() * 4)), 1, 4)), x, y);
}

void RoadProps::MakeBoomBarrel(int x, int y, bool game) {
    PlayBoom(explosionSymbol(4), x, y);
    if (!game) return;
    MakeBoomBarrelMini(x - 30, y - 60, 1);
    MakeBoomBarrelMini(x + 30, y - 60, 2);
    MakeBoomBarrelMini(x - 30, y + 20, 3);
    MakeBoomBarrelMini(x + 30, y + 20, 4);
}

void RoadProps::MakeBoomBarrelMini(int x, int y, int number) {
    auto boom = explosion(explosionSymbol(3), x, y);
    boom->goTo(0).stop();
    boom->visible = false;
    std::weak_ptr<Movie> wb = boom;
    // The four small explosions start at 0.2, 0.4, 0.6 and 0.8 seconds and each lasts 0.8, so the
    // last is gone after 1.6. They are listed from the start but hidden until their turn.
    w.later(0.2 * number, [this, wb] {
        auto b = wb.lock();
        if (!b) return;
        b->visible = true;
        b->playTo(lastFrame());
        w.later(0.8, [this, wb] {
            if (auto bb = wb.lock()) RemoveBoom(bb);
        });
    });
}

void RoadProps::RemoveBoom(const std::shared_ptr<Movie>& boom) {
    auto it = std::find(w.crackArr.begin(), w.crackArr.end(), boom);
    // Already cleared by someone else, so there is nothing to remove.
    if (it == w.crackArr.end()) return;
    w.crackArr.erase(it);
    World::RFP(boom);
}

void RoadProps::addBoom4ToEffects(int x, int y) {
    auto boom = gameMovie("boom4_mc");
    boom->x = float(x);
    boom->y = float(y);
    boom->touchable = false;
    boom->playTo(lastFrame());
    w.effectSp->addChild(boom);
    std::weak_ptr<DisplayObject> wb = boom;
    // This movie is not in crackArr, so the timer removes it directly and not through RemoveBoom.
    w.later(0.5, [wb] { World::RFP(wb.lock()); });
}

// big wins over the two axis flags. boolX alone plays only the sound, and power has no effect on
// the shake along both axes. Each shake ends with the scene back at 0, which is taken as its rest
// position.
void RoadProps::BoomDisplay(bool boolX, bool boolY, float power, bool big) {
    Game::playSound("exp");
    auto g = w.gameSp;
    auto& tw = runTweens();
    auto at = [&](double delay, float x, float y) {
        tw.to(g, big ? 0.04 : 0.05,
              {.to = {{TweenProp::X, x}, {TweenProp::Y, y}}, .ease = Ease::Linear, .delay = delay});
    };
    if (big) {
        // With power 40 the scene jumps down 320, is back at 0.04 seconds, swings up 160 by 0.08
        // and down 80 by 0.2, and rests at 0.28.
        g->y += 8 * power;
        at(0, 0, 0);
        at(0.04, 0, -4 * power);
        at(0.08, 0, 0);
        at(0.16, 0, 2 * power);
        at(0.24, 0, 0);
    } else if (boolY && !boolX) {
        g->y += power;
        tw.to(g, 0.05, {.to = {{TweenProp::Y, 0}}, .ease = Ease::Linear});
        // A second jump of half the height, set just as the first return ends; the delayed tween
        // below brings it back.
        w.later(0.05, [g, power] { g->y = power / 2; });
        tw.to(g, 0.05, {.to = {{TweenProp::Y, 0}}, .ease = Ease::Linear, .delay = 0.1});
    } else if (boolX && boolY) {
        // Goes round the four corners of a square 40 wide and ends in the middle after 0.2
        // seconds.
        g->x += 20;
        g->y += 20;
        at(0, -20, 20);
        at(0.05, -20, -20);
        at(0.1, 20, -20);
        at(0.15, 0, 0);
    }
}

}  // namespace bw
