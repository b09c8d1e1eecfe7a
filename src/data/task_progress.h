// One step of daily-task progress: what a run event (or the shop's sale of a character) adds to the
// task the player holds. Every counter of the game goes through here, so a kind is counted the same
// way wherever its event happens.
#pragma once

#include "data/hero_object.h"
#include "data/weapon.h"

#include <optional>
#include <string_view>

namespace bw {

enum class TaskEvent {
    Kill,      // an enemy killed by a shot of the hero's weapons (not a barrel blast, not a collision)
    Headshot,  // a headshot that brought up the headshot banner
    BossKill,  // a boss killed
    Barrel,    // a barrel blown up
    Return,    // the hero reached the saloon door at the end of a run back
    Coins,     // coins picked up; `amount` is their value
    Box,       // a loot crate broken
};

struct TaskEventInfo {
    int amount = 1;
    // Kill: the weapon that fired the killing shot ("killgun" counts only its own weapon).
    std::optional<Weapon> weapon;
    // BossKill: the hero's hit points were full (hp >= hpMax), for "killboss100".
    bool heroHpFull = false;
};

// Adds the event to `hero.currentTask` when it is a daily task of a kind that the event counts and it
// is not completed yet. It never completes the task: the run's task counter does, so that a task
// reached before the counter shows still gets its counter. True when a step was taken (the run then
// refreshes its task counter).
bool addTaskProgress(HeroObject& hero, TaskEvent event, TaskEventInfo info = {});

// Marks a held daily task completed when its progress has reached its target (a target at or below 0
// counts as reached). Only the run's task counter calls it, whenever it is shown or refreshed. True
// when completed.
bool checkTaskCompleted(HeroObject& hero);

// The shop sold character `id`: an uncompleted "dolores" task asking for it is completed at once.
bool countCharacterBought(HeroObject& hero, std::string_view id);

}  // namespace bw
