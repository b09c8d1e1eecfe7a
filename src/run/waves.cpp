/*
 * Sends the enemies of a run in waves. Each doSpawn picks the table for the kind of level, passes
 * the segments that cover currentPosition to proceedSpawn and moves the position on. proceedSpawn
 * turns each entry into delayed calls of MakeEnemy, which puts the enemy on its layer and in the
 * world's list.
 */
#include "run/waves.h"

#include <cmath>

#include "actors/actor_clock.h"
#include "run/world.h"
#include "shell/game.h"

namespace bw {

void Waves::doSpawn() {
    if (w.bossActive) return;
    // The next wave comes after 2000 give or take 400, so the rhythm is not even.
    nextDoSpawnTime = 2000 + int(std::floor(rnd() * 800 - 400));
    Data& data = *Game::_data;
    const std::vector<WaveSegment>* table = &basicWaveTable();
    if (w.isSpecialLevel) {
        int stage = data.heroObject.currentTask ? data.heroObject.currentTask->num : 0;
        const auto& stages = specialWaveTable();
        stage = std::clamp(stage, 0, int(stages.size()) - 1);
        const auto& sets = stages[std::size_t(stage)];
        table = &sets[std::size_t(std::clamp(w.isSpecialLevel->waves, 0, int(sets.size()) - 1))];
    }
    // Both ends of the range count, and segments that overlap all spawn.
    for (const WaveSegment& segment : *table)
        if (segment.spawn.from <= currentPosition && currentPosition <= segment.spawn.to)
            proceedSpawn(segment);
    // A negative position stays where it is.
    if (currentPosition >= 0) currentPosition += 1;
}

void Waves::proceedSpawn(const WaveSegment& segment) {
    int delay = 0;
    int roadY = w.roadY, roadEndY = w.roadEndY;
    for (const SpawnEntry& entry : segment.enemies) {
        for (int j = 0; j < entry.num; ++j) {
            // The delay runs on through all entries: three enemies at 30 come at 0.5, 1 and 1.5 s,
            // and the next entry counts on from there.
            delay += entry.delay;
            if (entry.delayRnd > 0) delay += int(std::floor(rnd() * entry.delayRnd));
            int ty;
            if (entry.y == SpawnHeight::Random) {
                ty = roadY + int(std::floor(rnd() * (roadEndY - roadY)));
                if (entry.pos == Band::All)
                    ty = 100 + int(std::floor(rnd() * (roadEndY - 100)));
                else if (entry.pos == Band::Top)
                    ty = 100 + int(std::floor(rnd() * (roadY + 50)));
            } else if (entry.pos == Band::All) {
                // Even spacing: with roadEndY 600 and 5 enemies, the heights are 150, 250 and so
                // on to 550.
                ty = int(double(roadEndY - 100) / entry.num * j + 150);
            } else if (entry.pos == Band::Top) {
                ty = int(double(roadY) / entry.num * j + 50);
            } else {
                ty = int(double(roadEndY - roadY) / entry.num * j + roadY + 50);
            }
            // The delay has already been added, so skipped enemies leave a gap and the rest keep
            // their times.
            if (w.hero->immortal && w.enemyArr.size() > 10) continue;
            std::string id(entry.id);
            w.later(delay / 60.0, [this, id, ty] { MakeEnemy(id, ty); });
        }
    }
}

void Waves::MakeEnemy(const std::string& id, int ty, int tx) {
    auto enemy = std::make_shared<Enemy>(id, false, currentPosition);
    if (w.isSpecialLevel) {
        int stage = Game::_data->heroObject.currentTask ? Game::_data->heroObject.currentTask->num : 0;
        double k = stage == 1 ? 1.75 : stage == 2 ? 2.2 : 1;
        // Rounds to the nearest whole: 50 * 1.75 = 87.5 becomes 88. Current hit points must
        // follow, or the enemy would start wounded.
        enemy->maxHp = int(std::floor(enemy->maxHp * k + 0.5));
        enemy->hp = enemy->maxHp;
    }
    w.enemySp->addChild(enemy);
    w.enemyArr.push_back(enemy);
    // A tx of 0 means no given place, and the enemy starts 300 points beyond the right edge.
    enemy->x = tx == 0 ? float(Game::GAME_WIDTH + 300) : float(tx);
    enemy->y = float(ty);
    enemy->yB = ty;
    enemy->touchable = false;
    w.enemies.SwapDepth();
}

}  // namespace bw
