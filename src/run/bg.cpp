/*
 * Lays each strip of scenery out of a fixed stock of pieces: a piece that leaves the stage goes to
 * the strip's spares, and a random spare is joined to the far end of the row. MoveObject shifts
 * everything for the run out, MoveObjectBack for the run back, and both also start the saloon
 * events once the hero and a door or position line up. LoadTexturesBack has to come between the
 * two, because the last entry of `placed` is the rightmost piece going out and the leftmost coming
 * back. EndMoving then lets the saloon return, and EndLevel stops it and leaves the run.
 */
#include "run/bg.h"
#include "data/task_progress.h"

#include <cmath>

#include "actors/actor_clock.h"
#include "run/ui/ui.h"
#include "run/world.h"
#include "shell/game.h"
#include "shell/main.h"

namespace bw {

namespace {
// The baker trims every picture to its ink with a soft pixel at either end (half a point at two pixels
// a point). A road piece is drawn this much wider than it is laid out, so that its ink reaches under
// the soft end of its neighbour and no seam shows.
constexpr float kBleed = 1;  // points
// The still fills behind the scene reach this far past every edge of the stage, beyond the farthest
// a shake moves the scene (a barrel's first jump of 320 points), and beyond their stretched soft ends.
constexpr float kFillMargin = 400;  // points

std::shared_ptr<Image> picture(const std::string& symbol) {
    return Game::_movieCreator->library().createImage(symbol);
}
// A piece of a road strip: a container holding one picture named "img".
DisplayPtr piece(const std::string& symbol) {
    auto c = std::make_shared<Container>();
    auto img = picture(symbol);
    img->name = "img";
    // With the pivot at the corner, `fill` can place and mirror the picture from its left edge.
    img->pivotX = img->pivotY = 0;
    c->addChild(img);
    c->touchable = false;
    return c;
}
}  // namespace

// Far pieces are bare pictures and the others are containers, so both shapes are looked into.
// Anything else counts as 0 wide.
float Bg::widthOf(const DisplayObject& p) {
    if (auto* img = dynamic_cast<const Image*>(&p)) return img->width();
    if (auto* c = dynamic_cast<const Container*>(&p))
        if (auto img = std::dynamic_pointer_cast<Image>(c->getChildByName("img"))) return img->width();
    return 0;
}

Bg::Bg(World& world, bool sm) : w(world) {
    inst = this;
    float roadY = float(w.roadY);
    float frontY = float(510 + Main::inst->movedY);
    auto heightOf = [](const DisplayObject& p) {
        if (auto* img = dynamic_cast<const Image*>(&p)) return img->height();
        auto* c = static_cast<const Container*>(&p);
        return std::static_pointer_cast<Image>(c->getChildByName("img"))->height();
    };
    // The numbers are the share of the road's speed, then the x limits for recycling on the way
    // out and on the way back.
    Strip far{
        w.bgSp.get(), {}, {}, 1.f / 8, -2000, 3000, [roadY](const DisplayObject&) { return roadY - 500; }};
    // Four pictures for three places, so one is spare even while the strip is full.
    for (int i = 1; i <= 4; ++i) {
        // The picture keeps its origin: a far piece may leave out the sky that no stage shows.
        auto img = picture(sm ? "bg1_mc_sm" : (i % 2 ? "bg1_mc" : "bg2_mc"));
        img->touchable = false;
        far.spare.push_back(img);
    }
    // `top` hangs a piece by its lower edge, so pictures of different heights share a base line:
    // with roadY at 400, a piece 100 high starts at 257 and ends at 357. The lambdas hold copies,
    // since the strips outlive this constructor.
    Strip back{w.roadSp.get(), {}, {}, 1.f / 6, -1000, 2000, [roadY, heightOf](const DisplayObject& p) {
                   return roadY - 43 - heightOf(p);
               }};
    Strip road{w.roadSp.get(), {}, {}, 1.f / 4, -1000, 2000, [roadY, heightOf](const DisplayObject& p) {
                   return roadY + 431 - heightOf(p);
               }};
    // Six pieces for six places: the piece that leaves is the one that comes back in at the other
    // end.
    for (int i = 0; i < 6; ++i) {
        back.spare.push_back(piece(sm ? "road_back_mc_sm" : "road_back_mc"));
        road.spare.push_back(piece(sm ? "road_mc_sm" : "road_mc"));
    }
    Strip front{w.frontSp.get(),
                {},
                {},
                1.f / 2,
                -1000,
                2000,
                [frontY, heightOf](const DisplayObject& p) { return frontY + 181 - heightOf(p); },
                true};
    for (int i = 1; i <= 5; ++i)
        for (int k = 0; k < 2; ++k) front.spare.push_back(piece("firstPlan" + std::to_string(i) + "_mc"));
    // The strips have to be in their final places before the first `fill`, which compares their
    // addresses and counts the pieces of those sharing a layer.
    strips_ = {std::move(far), std::move(back), std::move(road), std::move(front)};
    fill(strips_[0], 3, true);
    fill(strips_[1], 6, true);
    fill(strips_[2], 6, true);
    fill(strips_[3], 6, true);
    // Sky down to the road's top and sand below it: what a shake uncovers is scenery, not the black
    // behind the stage.
    std::string suffix = sm ? "_sm" : "";
    float W = float(Game::GAME_WIDTH), G = float(Game::GAME_HEIGHT);
    // From here on `fill` names this lambda and hides the method, so the strips must be filled
    // above it.
    auto fill = [&](const std::string& symbol, float top, float bottom) {
        auto img = picture(symbol + suffix);
        img->pivotX = img->pivotY = 0;
        img->x = -kFillMargin;
        img->y = top;
        // Stretches the picture to the stage plus both margins: on a stage 960 wide it covers 1760
        // points, from -400 to 1360.
        img->scaleX = (W + 2 * kFillMargin) / img->width();
        img->scaleY = (bottom - top) / img->height();
        img->touchable = false;
        img->name = symbol;
        w.stillSp->addChild(img);
    };
    fill("sky_fill", -kFillMargin, roadY);
    fill("sand_fill", roadY, G + kFillMargin);
    saloon = gameMovie("saloon_front_mc");
    saloon->x = Game::GAME_WIDTH / 5.f - 100;
    saloon->y = roadY - 200;
    saloon->touchable = false;
    if (auto door = childMovie(*saloon, "door")) door->goTo(0).stop();
    w.roadSp->addChild(saloon);
}

Bg::~Bg() {
    // A newer Bg may already have taken `inst`, and that one must stay.
    if (inst == this) inst = nullptr;
}

// Adds up to `n` random spares to the end of the row, fewer if the spares run out. Going forward
// the row grows to the right from 0, going back it grows to the left from the stage's right edge.
void Bg::fill(Strip& s, int n, bool forward) {
    for (int k = 0; k < n && !s.spare.empty(); ++k) {
        // Rounding keeps the index within the list but gives the two ends half the chance of the
        // others: with six spares, index 0 takes a tenth of the range and index 1 a fifth.
        std::size_t i = std::size_t(std::lround(rnd() * double(s.spare.size() - 1)));
        DisplayPtr p = s.spare[i];
        s.spare.erase(s.spare.begin() + long(i));
        float width = widthOf(*p);
        // Neighbours overlap by 2 points: after a piece at 0 that is 800 wide, the next one going
        // forward stands at 798.
        if (s.placed.empty())
            p->x = forward ? 0 : float(Game::GAME_WIDTH);
        else
            p->x =
                forward ? s.placed.back()->x + widthOf(*s.placed.back()) - 2 : s.placed.back()->x - width + 2;
        if (auto* holder = dynamic_cast<Container*>(p.get())) {
            auto img = holder->getChildByName("img");
            // The first piece of a row is not mirrored. A negative scale draws to the left of the
            // origin, so the picture is moved right by its drawn width to cover the same span.
            bool mirror = s.mirrors && !s.placed.empty() && rnd() > 0.5;
            float wider = (width + kBleed) / width;
            img->scaleX = mirror ? -wider : wider;
            img->x = mirror ? width * wider : 0;
        }
        p->y = s.top(*p);
        s.placed.push_back(p);
        // Road strips stay under the saloon, the end house and everything else on their layer.
        int index = 0;
        // Counts the pieces up to and including this strip, the new one among them. With six
        // road-back pieces placed, the first road piece gets a count of 7 and child index 6, just
        // above them and below the saloon.
        for (auto& other : strips_)
            if (other.layer == s.layer) {
                index += int(other.placed.size());
                if (&other == &s) break;
            }
        if (&s == &strips_.back() || s.layer != w.roadSp.get())
            s.layer->addChild(p);
        else
            s.layer->addChildAt(p, std::min(index - 1, s.layer->numChildren()));
    }
}

// A negative step moves the pieces right, which the run back needs to reach `backLimit`. With a
// step of 12 the road moves 3 points, the far background 1.5 and the foreground 6.
void Bg::move(Strip& s, float step, bool forward) {
    for (auto& p : s.placed) p->x -= step * s.factor;
    for (std::size_t i = 0; i < s.placed.size();) {
        DisplayPtr p = s.placed[i];
        bool out = forward ? p->x < s.forwardLimit : p->x > s.backLimit;
        if (!out) {
            ++i;
            continue;
        }
        // The piece joins the spares before `fill` runs, so there is at least one to draw, and it
        // may be drawn again at once. The index stays put because the erase brings the next piece
        // to it.
        s.placed.erase(s.placed.begin() + long(i));
        p->removeFromParent();
        s.spare.push_back(p);
        fill(s, 1, forward);
    }
}

void Bg::MoveObject() {
    float s = w.speed;
    // A quarter of the speed is the road strip's own factor, so the saloon stays fixed to the
    // ground.
    if (saloon->x > -1200)
        saloon->x -= s / 4;
    else
        saloon->visible = false;
    if (!w.startMove) {
        auto door = childMovie(*saloon, "door");
        // The hero sets off once the door has passed to the left of him. A saloon without a door
        // is measured by its own x.
        if (saloon->x + (door ? door->x : 0) < w.hero->x) {
            w.tutorials.StartMoveHero();
            if (door) door->playTo(lastFrame());
        }
    }
    if (moveEndSaloon && endSaloon) {
        if (endSaloon->x > -1200) endSaloon->x -= s / 4;
        auto door = childMovie(*endSaloon, "door");
        // Fires while the door is still up to 450 points ahead: with the hero at 300, as soon as
        // it is left of 750. `w.endMove` is the World's flag, not this class's `endMove`.
        if (!w.endMove && endSaloon->x + (door ? door->x : 0) - 450 < w.hero->x) {
            w.tutorials.EndMoveHero();
            // The delayed call looks the scenery up again through `inst`, as this Bg may be gone
            // by then.
            w.later(1, [] {
                if (Bg::inst && Bg::inst->endSaloon)
                    if (auto d = childMovie(*Bg::inst->endSaloon, "door")) d->playTo(lastFrame());
            });
        }
    }
    for (auto& strip : strips_) move(strip, s, true);
}

// Empties each row and lays it anew from the right edge leftwards.
void Bg::LoadTexturesBack() {
    for (auto& strip : strips_) {
        for (auto& p : strip.placed) {
            p->removeFromParent();
            strip.spare.push_back(p);
        }
        strip.placed.clear();
    }
    fill(strips_[0], 3, false);
    fill(strips_[1], 6, false);
    fill(strips_[2], 6, false);
    fill(strips_[3], 6, false);
}

void Bg::MoveObjectBack() {
    float s = w.speed;
    // `w.speed` has to be negative here for the saloon to come in from the left. It passes -700,
    // -500 and 0 in turn, and the flags let the first and last of these steps happen once.
    if (endMove && !endlevel) {
        saloon->x -= s / 4;
        saloon->visible = true;
        if (saloon->x > 0 && !showSaloon) {
            showSaloon = true;
            w.ending.EndMoveHeroToSaloon();
        }
        if (saloon->x > -500 && w.moveZombie) w.moveZombie = false;
        if (saloon->x > -700 && !heroTween) {
            heroTween = true;
            w.ending.HeroAnimBackSaloon();
        }
    }
    for (auto& strip : strips_) move(strip, s, false);
}

// Sets no position: the saloon comes back from wherever it was left.
void Bg::EndMoving() {
    w.roadSp->addChild(saloon);
    endMove = true;
}

void Bg::addEndSaloon() {
    endSaloon = gameMovie("house_front");
    // Half a stage beyond the right edge, so it arrives with the road. MoveObject is what brings
    // it in.
    endSaloon->x = Game::GAME_WIDTH * 1.5f;
    endSaloon->y = float(w.roadY);
    endSaloon->touchable = false;
    if (auto door = childMovie(*endSaloon, "door")) door->goTo(0).stop();
    w.roadSp->addChild(endSaloon);
    moveEndSaloon = true;
}

void Bg::EndLevel() {
    if (auto door = childMovie(*saloon, "door")) {
        door->goTo(0);
        door->playTo(lastFrame());
    }
    // Read now and copied into the delayed call, so a change of the flag during the wait does not
    // alter which window follows.
    bool tutorialRun = !Game::_data->tutorial.first;
    w.later(2, [tutorialRun] {
        if (tutorialRun)
            Game::inst->SwitchWindow("game", "menu");
        else
            Game::inst->SwitchWindow("", "statwithblack");
    });
    endlevel = true;
    w.hero->visible = false;
    if (addTaskProgress(Game::_data->heroObject, TaskEvent::Return)) w.updateTaskInterface();
}

}  // namespace bw
