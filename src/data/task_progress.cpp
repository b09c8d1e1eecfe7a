/*
 * Moves the held task forward in two separate steps: events add to `progress`, and a later check
 * compares it with the target. Once completed, a task takes no further steps.
 */
#include "data/task_progress.h"

#include "data/capped_count.h"
#include "data/character_table.h"

namespace bw {

namespace {

bool counts(const Task& task, TaskEvent event, const TaskEventInfo& info) {
    switch (event) {
        case TaskEvent::Kill:
            // The test of `info.weapon` matters because two empty optionals compare equal: without
            // it, a "killgun" task lacking a gun would count a kill that names no weapon.
            return task.id == TaskKind::Kill ||
                   (task.id == TaskKind::Killgun && info.weapon && task.gun == info.weapon);
        case TaskEvent::Headshot: return task.id == TaskKind::Headshot;
        case TaskEvent::BossKill:
            return task.id == TaskKind::Killboss || (task.id == TaskKind::Killboss100 && info.heroHpFull);
        case TaskEvent::Barrel: return task.id == TaskKind::Barrel;
        case TaskEvent::Return: return task.id == TaskKind::Return;
        case TaskEvent::Coins: return task.id == TaskKind::Coins;
        case TaskEvent::Box: return task.id == TaskKind::Box;
    }
    return false;
}

}  // namespace

bool addTaskProgress(HeroObject& hero, TaskEvent event, TaskEventInfo info) {
    if (!hero.currentTask) return false;
    Task& task = *hero.currentTask;
    if (task.completed || !counts(task, event, info)) return false;
    addCapped(task.progress, info.amount);
    return true;
}

bool checkTaskCompleted(HeroObject& hero) {
    if (!hero.currentTask) return false;
    Task& task = *hero.currentTask;
    // Neither kind is completed by comparison. A freshly rolled special task has progress 0 and
    // num 0, so the test below would complete it at once.
    if (task.id == TaskKind::Special || task.id == TaskKind::Dolores) return task.completed;
    if (task.progress >= task.num) task.completed = true;
    return task.completed;
}

bool countCharacterBought(HeroObject& hero, std::string_view id) {
    if (!hero.currentTask || id != kDoloresCharacter) return false;
    Task& task = *hero.currentTask;
    if (task.id != TaskKind::Dolores || task.completed) return false;
    addCapped(task.progress, 1);
    task.completed = true;
    return true;
}

}  // namespace bw
