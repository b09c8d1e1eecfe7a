/*
 * Scrolls everything on the road by a quarter of the run's speed per frame, drops what has passed
 * the edges and, in the run back, settles how coins and barrels meet the hero and the crowd.
 * MoveTrash is the per-frame pass over lists kept in World; the other methods put new pieces into
 * those lists and into a display container. A piece has to be in both, since scrolling goes by the
 * list and drawing by the container. Coins and trash return to pools when they scroll away, so a
 * coin is reset when it is taken out again.
 */
#include "run/road.h"

#include <cmath>

#include "actors/actor_clock.h"
#include "run/ui/ui.h"
#include "run/world.h"
#include "shell/game.h"

namespace bw {

// Picks the pool by name: "datailPool7" is ten letters and a number, so the image goes to
// datailPools[6], while a movie with another name goes to trashPool. The piece leaves the display
// first, so a pool never receives one that is still on the road.
void Road::giveBackTrash(const DisplayPtr& item) {
    item->removeFromParent();
    const std::string& n = item->name;
    if (n.rfind("datailPool", 0) == 0) {
        // atoi gives 0 when no digits follow the prefix; the range test turns that away and keeps
        // the index within 0 to 19.
        int k = std::atoi(n.c_str() + 10);
        if (k >= 1 && k <= 20)
            if (auto img = std::dynamic_pointer_cast<Image>(item))
                w.datailPools[std::size_t(k - 1)]->disposeSprite(img);
    } else if (auto m = std::dynamic_pointer_cast<Movie>(item)) {
        w.trashPool->disposeSprite(m);
    }
}

void Road::MoveTrash() {
    // The sign of the speed sets the direction: RunEnd::ToRunBack makes it negative, and
    // subtracting a negative step carries everything to the right.
    float step = w.speed / 4;
    float W = float(Game::GAME_WIDTH);
    bool back = w.runBack;
    if (w.signalBool && w.signal) {
        w.signal->x -= step;
        if (w.signal->x < -150) {
            World::RFP(w.signal);
            w.signal.reset();
            w.signalBool = false;
        }
    }
    for (auto& b : w.barrelArr) b->x -= step;
    // erase_if runs its test once per element, so taking the barrel off the display can sit inside
    // it. Back-wave barrels start at about -265, well inside the left limit of -600; the right
    // limit counts only in the run back, when things leave on that side.
    std::erase_if(w.barrelArr, [&](const std::shared_ptr<Barrel>& b) {
        bool out = b->x < -600 || (back && b->x > W + 200);
        if (out) World::RFP(b);
        return out;
    });
    for (auto& b : w.boxArr) b->x -= step;
    std::erase_if(w.boxArr, [&](const std::shared_ptr<Box>& b) {
        bool out = b->x < -400 || (back && b->x > W + 400);
        if (out) World::RFP(b);
        return out;
    });
    for (auto& t : w.trashArr) t->x -= step;
    // MakeTrash places pieces up to W + 400, so a lower right limit would drop some of them as
    // soon as they appear.
    std::erase_if(w.trashArr, [&](const DisplayPtr& t) {
        bool out = t->x < -200 || t->x > W + 400;
        if (out) giveBackTrash(t);
        return out;
    });
    for (auto& c : w.crackArr) c->x -= step;
    std::erase_if(w.crackArr, [&](const std::shared_ptr<Movie>& c) {
        bool out = c->x < -200;
        if (out) World::RFP(c);
        return out;
    });
    Tutorial& tut = Game::_data->tutorial;
    for (auto& coin : w.coinArr) {
        // The first coin left of W - 200 raises the hint: secondHand means it has been dealt with,
        // secondHandShowed that it is up now. Coins earlier in the list have already moved in this
        // frame; the rest of the pass is left out.
        if (!tut.secondHand && !tut.secondHandShowed && !w.pause && coin->x < W - 200 && !back) {
            // Stops the coin's inner movement so that it stays under the hand. The Pause() below
            // has its counterpart in Tutorials::removeSecondHand, which finds the hand by the name
            // "tutHand2".
            if (auto child = coin->getChildByName("coin")) runTweens().killTweensOf(child.get());
            w.Pause();
            auto hand = gameMovie("tutorial_hand_mc");
            hand->name = "tutHand2";
            auto child = coin->getChildByName("coin");
            hand->x = coin->x + (child ? child->x : 0);
            hand->y = coin->y + (child ? child->y : 0);
            hand->touchable = false;
            w.movieSp->addChild(hand);
            tut.secondHandShowed = true;
            return;
        }
        coin->x -= step;
    }
    // Back-wave coins start as far left as about -390, so the left limit has to lie beyond that.
    // The child's tween is killed before pooling, or it would go on moving a coin that has been
    // handed out again.
    std::erase_if(w.coinArr, [&](const std::shared_ptr<Movie>& c) {
        bool out = c->x < -2000 || (back && c->x > W + 200);
        if (out) {
            if (auto child = c->getChildByName("coin")) runTweens().killTweensOf(child.get());
            c->removeFromParent();
            w.coinPool->disposeSprite(c);
        }
        return out;
    });
    const std::pair<std::vector<std::shared_ptr<Movie>>*, const char*> loot[] = {
        {&w.gemArr, "gem"}, {&w.ringArr, "ring"}, {&w.healthArr, "health"}, {&w.weapArr, "weap"}};
    // These lists differ only in the name of the child whose tween must end with the item.
    for (auto& [list, child] : loot) {
        for (auto& m : *list) m->x -= step;
        std::erase_if(*list, [&, child = child](const std::shared_ptr<Movie>& m) {
            bool out = m->x < -2000;
            if (out) {
                if (auto c = m->getChildByName(child)) runTweens().killTweensOf(c.get());
                World::RFP(m);
            }
            return out;
        });
    }
    // Contacts are tested in the run back alone, with every box measured in gameSp so that they
    // can be compared.
    if (!back) return;
    auto heroBox = w.hero->movie->getChildByName("hit_run");
    if (!heroBox) return;
    Rect hb = heroBox->getBounds(w.gameSp.get());
    for (auto& coin : std::vector<std::shared_ptr<Movie>>(w.coinArr)) {
        if (coin->alpha != 1) continue;
        if (!HitTests::HitTestHero(coin->getBounds(w.gameSp.get()), hb)) continue;
        Game::playSound("coindrop");
        w.ui->AddScores(3);
        w.ui->AddScoresText(int(coin->x), int(coin->y - 70), 3, ScoreColour::Yellow);
        runTweens().killTweensOf(coin.get());
        // Marks the coin as taken. The test above lets through an alpha of exactly 1, so a coin on
        // its way to the counter can't score again in the next frame.
        coin->alpha = 0.99f;
        Point to{40, 40};
        if (w.ui->coin) {
            Rect b = w.ui->coin->getBounds(w.gameSp.get());
            to = {b.x, b.y};
        }
        std::weak_ptr<Movie> wc = coin;
        runTweens().to(coin, 1,
                       {.to = {{TweenProp::X, to.x}, {TweenProp::Y, to.y}, {TweenProp::Alpha, -0.2f}},
                        .onComplete = [this, wc] {
                            if (auto c = wc.lock()) DelRunCoin(c);
                        }});
    }
    // Walks a copy, so a change to w.barrelArr made by KillBarrel can't upset the loop. The hero
    // is tested before the crowd, and the first hit ends the pass.
    for (auto& barrel : std::vector<std::shared_ptr<Barrel>>(w.barrelArr)) {
        auto run = barrel->movie->getChildByName("hit_run");
        if (!run) continue;
        Rect box = run->getBounds(w.gameSp.get());
        if (HitTests::HitTestHero(box, hb)) {
            w.props.KillBarrel(*barrel);
            // Costs a third of full health, rounded down: an hpMax of 100 takes 33.
            w.hero->GetHp(-int(std::floor(w.hero->hpMax / 3.0)));
            w.props.BoomDisplay(false, false, 30, true);
            return;
        }
        if (w.crowd && w.crowd->HitTest(box, *w.gameSp)) {
            Game::playSound("exp");
            w.loot.DeathEffect(int(barrel->x), int(barrel->y), DebrisKind::Zombie, false);
            w.props.KillBarrel(*barrel);
            return;
        }
    }
}

// Doesn't free the coin itself: x 2000 is meant for the right-hand limit in MoveTrash, which takes
// the coin off the list and pools it in one place.
void Road::DelRunCoin(const std::shared_ptr<Movie>& coin) { coin->x = 2000; }

void Road::MakeTrash() {
    auto t = w.trashPool->getSprite();
    t->x = float(Game::GAME_WIDTH + 200 + rnd() * 200);
    t->y = float(w.roadY + rnd() * (w.roadEndY - w.roadY));
    t->touchable = false;
    w.trashArr.push_back(t);
    w.crackSp->addChild(t);
}

void Road::AddCustomTrashImage(const std::shared_ptr<Image>& piece) {
    // During a boss fight that began with the intro, a piece is cleared by time, 3 s plus rnd()
    // after it lands, as well as by scrolling.
    if (w.bossIntro && w.bossActive && w.boss) {
        std::weak_ptr<Image> wp = piece;
        w.later(3 + rnd(), [this, wp] {
            auto p = wp.lock();
            if (!p) return;
            // MoveTrash or DeleteAllObjects may have taken the piece off the list in the meantime;
            // without this search it could be pooled twice. After the erase, `p` keeps the image
            // alive for giveBackTrash.
            auto it =
                std::find(w.trashArr.begin(), w.trashArr.end(), std::static_pointer_cast<DisplayObject>(p));
            if (it == w.trashArr.end()) return;
            w.trashArr.erase(it);
            giveBackTrash(p);
        });
    }
    w.trashArr.push_back(piece);
    w.crackSp->addChild(piece);
}

// Undoes what an earlier use left on a pooled coin. A collected coin comes back with an alpha of
// -0.2, and unless it is set to 1 the pick-up test in MoveTrash would pass it over.
void Road::MakeCoinBackWave(int x, int y) {
    auto coin = w.coinPool->getSprite();
    runTweens().killTweensOf(coin.get());
    if (auto child = coin->getChildByName("coin")) {
        runTweens().killTweensOf(child.get());
        child->x = 0;
        child->y = 0;
        child->alpha = 1;
        child->setRotation(0);
    }
    coin->touchable = false;
    coin->alpha = 1;
    coin->x = float(x);
    coin->y = float(y);
    w.enemySp->addChild(coin);
    w.coinArr.push_back(coin);
    w.enemies.SwapDepth();
}

void Road::MakeBarrelBackWave(int x, int y) {
    auto barrel = std::make_shared<Barrel>(true);
    barrel->touchable = false;
    barrel->x = float(x);
    barrel->y = float(y);
    w.enemySp->addChild(barrel);
    w.barrelArr.push_back(barrel);
    w.enemies.SwapDepth();
}

// Chooses one of six patterns of coins and barrels and places it left of the screen, from where
// the reversed scroll brings it in. In each pattern the coins' lanes are free of barrels.
void Road::MakeBackWave() {
    if (w.dist() < 5350) return;
    // Splits the road into three lanes, with coins in the middle of a lane and barrels 10 above
    // its lower edge. For a road from 400 to 700 the coins lie at 450, 550 and 650, the barrels at
    // 490, 590 and 690.
    int top = w.roadY, H = w.roadEndY - w.roadY;
    int coinTop = top + H / 6, coinMid = top + H / 2, coinBottom = top + 5 * H / 6;
    int barTop = top + H / 3 - 10, barMid = top + 2 * H / 3 - 10, barBottom = w.roadEndY - 10;
    int r = -int(std::floor(rnd() * 40));
    int p = std::clamp(int(std::ceil(rnd() * 6)), 1, 6);
    // Draws again just once, so the same number can still come up twice.
    if (p == w.previousBackWaveNo) p = std::clamp(int(std::ceil(rnd() * 6)), 1, 6);
    auto among = [](int v) { return v == 1 || v == 2 || v == 6; };
    // Patterns 1, 2 and 6 share the middle line of coins. If one would follow another, 3, 4 or 5
    // is taken instead: after 6, a drawn 2 is replaced.
    if (among(p) && among(w.previousBackWaveNo)) p = 2 + std::clamp(int(std::ceil(rnd() * 3)), 1, 3);
    w.previousBackWaveNo = p;
    auto line = [&](int y) {
        for (double dx : {87.5, 175.0, 262.5, 350.0}) MakeCoinBackWave(int(r - dx), y);
    };
    int bx = r - 225;
    switch (p) {
        case 1:
            line(coinMid);
            MakeBarrelBackWave(bx, barTop);
            break;
        case 2:
            line(coinMid);
            MakeBarrelBackWave(bx, barBottom);
            break;
        case 3:
            line(coinTop);
            line(coinBottom);
            MakeBarrelBackWave(bx, barMid);
            break;
        case 4:
            // The outer two coins sit 35 higher, which bends the row into an arc; case 5 mirrors
            // it in the top lane.
            MakeCoinBackWave(r - 75, coinBottom - 35);
            MakeCoinBackWave(int(r - 162.5), coinBottom);
            MakeCoinBackWave(r - 250, coinBottom);
            MakeCoinBackWave(int(r - 337.5), coinBottom - 35);
            MakeBarrelBackWave(bx, barTop);
            MakeBarrelBackWave(bx, barMid);
            break;
        case 5:
            MakeCoinBackWave(r - 75, coinTop + 35);
            MakeCoinBackWave(int(r - 162.5), coinTop);
            MakeCoinBackWave(r - 250, coinTop);
            MakeCoinBackWave(int(r - 337.5), coinTop + 35);
            MakeBarrelBackWave(bx, barMid);
            MakeBarrelBackWave(bx, barBottom);
            break;
        default:
            line(coinMid);
            MakeBarrelBackWave(bx, barTop);
            MakeBarrelBackWave(bx, barBottom);
            break;
    }
}

}  // namespace bw
