// The road and its scenery for one run: four parallax strips of recycled pieces (far background, road
// back, road, foreground), the start saloon the hero steps out of, the end house after the eleventh
// boss, and the saloon that the run back returns to. It fills three layers of the World and is moved
// once a frame, forward or backward.
#pragma once

#include <memory>
#include <vector>

#include "engine/container.h"
#include "engine/image.h"
#include "movie/movie.h"

namespace bw {

class World;

class Bg {
public:
    inline static Bg* inst = nullptr;

    // `sm`: the moonlit pictures of a special-task run.
    Bg(World& world, bool sm);
    ~Bg();

    std::shared_ptr<Movie> saloon;
    std::shared_ptr<Movie> endSaloon;
    bool moveEndSaloon = false;
    bool endMove = false;
    bool showSaloon = false;
    bool heroTween = false;
    bool endlevel = false;

    void MoveObject();
    void MoveObjectBack();
    void LoadTexturesBack();
    void EndMoving();
    void EndLevel();
    void addEndSaloon();

private:
    struct Strip {
        Container* layer;
        std::vector<DisplayPtr> spare, placed;
        float factor;        // share of the road's speed
        float forwardLimit;  // a piece left of this goes back
        float backLimit;     // in the run back, a piece right of this goes back
        std::function<float(const DisplayObject&)> top;
        bool mirrors = false;
        int insertAt = 0;  // the strip's pieces go under whatever else its layer holds
    };
    void fill(Strip& s, int n, bool forward);
    void move(Strip& s, float step, bool forward);
    static float widthOf(const DisplayObject& piece);

    World& w;
    std::vector<Strip> strips_;
};

}  // namespace bw
