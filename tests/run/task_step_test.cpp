// The task-progress step of the run's events: only an open task of the event's kind moves, and a
// weapon task only for its weapon.
#include <gtest/gtest.h>

#include "actors/task_step.h"

namespace bw {
namespace {

HeroObject holding(TaskKind kind, std::optional<Weapon> gun = std::nullopt) {
    HeroObject hero;
    Task t;
    t.id = kind;
    t.num = 10;
    t.gun = gun;
    hero.currentTask = t;
    return hero;
}

TEST(TaskStep, OnlyAnOpenTaskOfTheEventsKindMoves) {
    HeroObject hero = holding(TaskKind::Coins);
    EXPECT_TRUE(taskProgressStep(hero, TaskKind::Coins, 4));
    EXPECT_FALSE(taskProgressStep(hero, TaskKind::Kill));
    EXPECT_EQ(hero.currentTask->progress, 4);
    hero.currentTask->completed = true;
    EXPECT_FALSE(taskProgressStep(hero, TaskKind::Coins, 4));
    EXPECT_EQ(hero.currentTask->progress, 4);
    HeroObject none;
    EXPECT_FALSE(taskProgressStep(none, TaskKind::Kill));
}

TEST(TaskStep, AWeaponTaskCountsItsWeaponOnly) {
    HeroObject hero = holding(TaskKind::Killgun, Weapon::Bazooka);
    EXPECT_FALSE(taskProgressStep(hero, TaskKind::Killgun, 1, Weapon::Revolver));
    EXPECT_FALSE(taskProgressStep(hero, TaskKind::Killgun, 1, std::nullopt));
    EXPECT_TRUE(taskProgressStep(hero, TaskKind::Killgun, 1, Weapon::Bazooka));
    EXPECT_EQ(hero.currentTask->progress, 1);
}

}  // namespace
}  // namespace bw
