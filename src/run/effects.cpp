/*
 * Throws the pieces of a burst and moves them frame by frame until none is left. start() fills
 * movArr with randomly launched pieces and registers step() on the frame event. step() applies
 * gravity and drag, counts down a timer per piece and settles the piece once it runs out. Gore
 * pieces and the green splash are borrowed from the World's pools and have to go back there, while
 * coin images belong to the burst. When movArr is empty, finish() hands back the splash and tears
 * the burst down.
 */
#include "run/effects.h"

#include <algorithm>
#include <cmath>

#include "actors/actor_clock.h"
#include "run/world.h"
#include "shell/game.h"
#include "shell/main.h"

namespace bw {

namespace {
// Part numbers run from 1 and select datailPools[part - 1]; zero is reserved for coins, so it must
// not appear in either list.
const std::vector<int> kZombieParts = {1, 2, 3, 4, 5, 6, 7, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20};
const std::vector<int> kDogParts = {1, 2, 3, 4, 5, 8, 10, 11, 12, 13, 14, 16, 17, 18, 19, 20};
constexpr double kPi = 3.141593;
}  // namespace

Effects::Effects(int x, int y, int count, DebrisKind type) : _type(type), count_(count) {
    this->x = float(x);
    this->y = float(y);
    touchable = false;
}

void Effects::start() {
    bool gore = _type != DebrisKind::Coin;
    World* world = World::inst;
    // Gore needs the World's pools, whereas a coin burst can run without a World.
    if (gore && !world) return;
    std::vector<int> candidates = _type == DebrisKind::Zombiedog ? kDogParts : kZombieParts;
    if (gore) {
        greenMc = world->greenDeathPool->getSprite();
        // A pooled movie may still be in the juggler from an earlier burst, and it must not be
        // added twice.
        if (!Main::inst->clocks().juggler.contains(greenMc.get())) Main::inst->clocks().juggler.add(greenMc);
        greenMc->goTo(0);
        greenMc->playTo(lastFrame());
        greenMc->x = 0;
        greenMc->y = -50;
        addChild(greenMc);
        Game::playSound("blood");
    } else {
        Game::playSound("coindrop");
    }
    for (int i = 0; i < count_; ++i) {
        double a = rnd() * 360 / 180 * kPi;
        double s = 5 + rnd() * 5;
        double spin = gore ? rnd() * 30 * kPi / 180 : 0;
        Piece p{};
        if (gore) {
            // The clamp covers a roll of exactly 1, which would index one past the end.
            std::size_t k =
                std::min(std::size_t(std::floor(rnd() * double(candidates.size()))), candidates.size() - 1);
            p.part = candidates[k];
            // Drawing without putting back keeps the parts distinct until the list runs out: a
            // zombie burst repeats none in its first 19 pieces, a dog burst none in its first 16.
            candidates.erase(candidates.begin() + long(k));
            if (candidates.empty()) candidates = _type == DebrisKind::Zombiedog ? kDogParts : kZombieParts;
            p.mov = world->datailPools[std::size_t(p.part - 1)]->getSprite();
            p.mov->name = "datailPool" + std::to_string(p.part);
            p.mov->setRotation(0);
            p.mov->scaleX = p.mov->scaleY = float(0.8 + rnd() * 0.33);
            p.mov->alpha = 1;
        } else {
            p.mov = Game::_movieCreator->library().createImage("coin_sp");
            p.mov->name = "coin";
            p.mov->scaleX = p.mov->scaleY = 0.44f;
        }
        p.mov->x = 0;
        p.mov->y = float(-(rnd() * 50) - 90);
        addChild(p.mov);
        p.tik = 60 + int(std::floor(rnd() * 60));
        p.sx = float(s * std::cos(a));
        p.sy = float(s * std::sin(a));
        p.rot = float(spin);
        // Roughly a third of the pieces get a short timer of 20 to 29 frames in place of 60 to
        // 119, so the burst does not settle all at once.
        if (rnd() > 0.66) p.tik = 20 + int(std::floor(rnd() * 10));
        movArr.push_back(p);
    }
    listener_ = addEventListener(EventType::EnterFrame, [this](Event&) { step(); });
}

void Effects::step() {
    // finish() detaches the burst from its parent, which may hold the last reference, so this one
    // keeps the object alive until step() returns.
    auto keep = shared_from_this();
    World* world = World::inst;
    float limit = float(600 + Main::inst->movedY);
    for (std::size_t i = 0; i < movArr.size();) {
        Piece& p = movArr[i];
        p.tik -= 1;
        p.sy += 0.5f;
        p.sx *= 0.95f;
        p.mov->x += p.sx;
        p.mov->y += p.sy;
        p.mov->setRotation(p.mov->rotation() + p.rot);
        if (p.tik >= 0) {
            ++i;
            continue;
        }
        float g = y + p.mov->y;
        if (p.part > 0 && world && g <= limit) {
            // Still above the road: the piece flies on for another 20 to 29 frames before it is
            // checked again.
            if (g <= world->roadY) {
                p.tik = 20 + int(std::floor(rnd() * 10));
                ++i;
                continue;
            }
            auto piece = p.mov;
            removeChild(piece.get());
            // The piece moves from this container to the road, so the burst's own position is
            // added to keep it in place.
            piece->x += x;
            piece->y += y;
            world->road.AddCustomTrashImage(piece);
            auto& tw = runTweens();
            float up = float(10 + std::floor(rnd() * 10));
            float y0 = piece->y;
            // A hop of 10 to 19 pixels up and back, run beside the slide below; the two tweens
            // touch different properties and so do not clash.
            tw.to(piece, 0.2, {.to = {{TweenProp::Y, y0 - up}}, .onComplete = [piece, y0] {
                                   runTweens().to(piece, 0.2, {.to = {{TweenProp::Y, y0}}});
                               }});
            tw.to(piece, 0.4 + rnd() * 0.2,
                  {.to = {{TweenProp::Scale, piece->scaleX - 0.1f},
                          {TweenProp::X, piece->x + 60 + float(rnd() * 50)},
                          {TweenProp::Rotation, piece->rotation() + p.rot * float(20 + rnd() * 10)}},
                   .ease = Ease::CircOut});
        } else if (p.part > 0) {
            removeChild(p.mov.get());
            if (world) world->datailPools[std::size_t(p.part - 1)]->disposeSprite(p.mov);
        } else {
            removeChild(p.mov.get());
            p.mov->dispose();
        }
        // No ++i here, because the next piece moves into this slot.
        movArr.erase(movArr.begin() + long(i));
    }
    if (movArr.empty()) finish();
}

void Effects::finish() {
    if (greenMc) {
        removeChild(greenMc.get());
        if (World::inst) World::inst->greenDeathPool->disposeSprite(greenMc);
        greenMc.reset();
    }
    removeEventListener(listener_);
    removeFromParent();
    dispose();
}

}  // namespace bw
