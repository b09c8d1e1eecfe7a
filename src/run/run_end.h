// The ends of a run: the flight back to the saloon when the ammunition is spent (with the zombie crowd
// behind), the hero's death and the end house; the road clearing they share and the cut-scenes.
#pragma once

#include <memory>

#include "engine/container.h"
#include "movie/movie.h"

namespace bw {

class World;

// The crowd that chases the hero back to the saloon.
class ZombieCrowd : public Container {
public:
    ZombieCrowd();
    std::shared_ptr<Movie> movie;
    // The crowd's "hit" box touches `box` (run coordinates).
    bool HitTest(const Rect& box, const DisplayObject& space) const;
    void Stay() {}
    void Run() {}
};

class RunEnd {
public:
    explicit RunEnd(World& w) : w(w) {}

    void MakeRunBack();
    void ToRunBack();
    void DeleteAllObjects(bool bossbool = false);
    void HeroDeath();
    void SkipMovie();
    void EndGameMovie();
    void EndGameMovieStats();
    void playEndless();
    void EndMoveHeroToSaloon();
    void HeroAnimBackSaloon();
    // The cut-scene laid over the run, or null.
    std::shared_ptr<Movie> cutScene() const;

private:
    std::shared_ptr<Movie> addCutScene(const std::string& symbol);
    static void showPlayedHero(Movie& cut, const std::string& symbol);
    void StartTweenHero2();
    void StartTweenHero3();
    void StartTweenHero4();

    World& w;
};

}  // namespace bw
