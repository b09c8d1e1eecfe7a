// The run comes alive at the saloon door and gives its hints: the barman's and the task's bubbles that
// hold the run for 1.5 s, the two pointing hands of the first run, and the walk into the end house.
#pragma once

#include <string>

namespace bw {

class World;

enum class TutorialKind { Ingame1, Task, Horse };

class Tutorials {
public:
    explicit Tutorials(World& w) : w(w) {}

    void StartMoveHero();
    void ShowTutorial(TutorialKind what = TutorialKind::Ingame1);
    void CloseTutorial();
    void removeFirstHand();
    void removeSecondHand();
    void EndMoveHero();
    // The task's bubble text, with its progress line.
    static std::string taskText();
    static bool inRunTaskOpen();

private:
    void StartTweenHero();

    World& w;
};

}  // namespace bw
