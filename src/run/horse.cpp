/*
 * Runs the horse ride from the offer to its end. AddSpeedUp puts the price both in
 * w.speedUpCostObj and in the box it lists in w.boxArr; SpeedUp later reads it from the box that
 * holds the tapped area, charges the gold and switches the world's speed and the hero to riding.
 * The speed, the hero's immortality and the dust then last until stopHorse undoes them, so a ride
 * has to end with that call.
 */
#include "run/horse.h"

#include <array>

#include "actors/actor_clock.h"
#include "run/ui/ui.h"
#include "run/world.h"
#include "shell/game.h"
#include "shell/main.h"

namespace bw {

namespace {
// Gold for a ride by the boss order's position of the boss that ends the segment; 0 is free.
constexpr std::array<int, 10> kPrice = {0, 150, 225, 300, 430, 550, 690, 820, 950, 1000};
constexpr float kRideSpeed = 60;
}  // namespace

void Horse::AddSpeedUp() {
    try {
        if (w.isSpecialLevel) return;
        Data& data = *Game::_data;
        std::shared_ptr<Box> stable;
        // Past the last road boss there is no row, and the null leads to the empty stable below.
        const BossRow* row = w.bossCount < kRoadBossCount
                                 ? data.ReturnBossById(data.bossOrder[std::size_t(w.bossCount)])
                                 : nullptr;
        if (row && row->death) {
            if (!data.tutorial.ingameHorse) {
                data.tutorial.ingameHorse = true;
                w.showTutorial = false;
                w.tutorials.ShowTutorial(TutorialKind::Horse);
            }
            // With bossCount 0 the price is 0 and the ride is free; with 3 it is 300.
            int price = kPrice[std::size_t(std::clamp(w.bossCount, 0, 9))];
            w.speedUpCostObj = SpeedUpCost{price == 0, price};
            stable = std::make_shared<Box>(BoxKind::SpeedUp, w.speedUpCostObj);
        } else {
            stable = std::make_shared<Box>(BoxKind::SpeedUpNoHorse);
        }
        stable->x = Game::GAME_WIDTH + 300.f;
        stable->y = w.roadY + 20.f;
        w.boxArr.push_back(stable);
        w.enemies.SwapDepth();
    } catch (const std::exception& e) {
        Main::inst->platform().app.debugLine(std::string("AddSpeedUp: ") + e.what());
    }
}

void Horse::SpeedUp(DisplayObject& tapArea) {
    auto* stable = dynamic_cast<Container*>(tapArea.parent());
    if (!stable) return;
    // The movie is looked up by the area's old name, so this has to come before the rename.
    auto movie = childMovie(*stable, tapArea.name + "_mov");
    tapArea.name = "speedUpClicked";
    Hero& h = *w.hero;
    // The cast is unchecked: the area's parent must be a Box.
    const SpeedUpCost cost = static_cast<Box*>(stable)->price;
    if (!cost.free) {
        // Gold equal to the price is enough.
        if (Game::_data->heroObject.gold < cost.cost) {
            if (movie)
                if (auto tut = movie->getChildByName("tutorial")) tut->visible = false;
            w.ui->AddCustomText(int(h.x), int(h.y - 100), Game::GetString("_nomoney"));
            return;
        }
        w.ui->AddScoresText(int(h.x), int(h.y - 100), -cost.cost, ScoreColour::Yellow);
        int price = cost.cost;
        w.later(0.25, [this, price] { w.ui->AddScores(-price); });
    }
    w.speed = kRideSpeed;
    h.immortal = true;
    h.GoHorse();
    Game::playSound("horse");
    Game::playSound("yha");
    if (movie) {
        for (auto [n, show] :
             {std::pair{"horse", false}, {"manure", true}, {"bt", false}, {"tutorial", false}})
            if (auto c = movie->getChildByName(n)) c->visible = show;
    }
    w.AddParticle(-230, -155, ParticleKind::Horse, h);
}

void Horse::stopHorse(float speed) {
    // Only a negative value selects constSpeed; 0 is used as given.
    w.speed = speed < 0 ? w.constSpeed : speed;
    Hero& h = *w.hero;
    h.immortal = false;
    h.Run();
    w.stopHorseParticals();
}

}  // namespace bw
