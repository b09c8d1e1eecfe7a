// One task-progress step of the run's events: raises the current task's progress when the task exists,
// is not completed and is of the event's kind ("killgun" also names the weapon). The saloon's task code
// counts the same way; a shared step in the data floor may take this one's place.
#pragma once

#include <optional>

#include "data/hero_object.h"

namespace bw {

// True when the task moved on.
inline bool taskProgressStep(HeroObject& hero, TaskKind kind, int amount = 1,
                             std::optional<Weapon> gun = std::nullopt) {
    auto& task = hero.currentTask;
    if (!task || task->completed || task->id != kind) return false;
    if (kind == TaskKind::Killgun && (!task->gun || task->gun != gun)) return false;
    task->progress += amount;
    return true;
}

}  // namespace bw
