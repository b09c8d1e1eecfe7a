/*
 * Holds the building blocks shared by the screens: text fields, modal windows, movie lookups,
 * portrait seating and short ways to the clocks. The functions keep no state of their own; windows
 * are built with the movie factory in Game, and positions and clocks are read from Main::inst,
 * which must therefore exist before they are called.
 */
#include "screens/screen_kit.h"

#include <algorithm>

#include "engine/image.h"
#include "shell/game.h"
#include "shell/main.h"

namespace bw {

std::shared_ptr<TextField> fitText(float width, float height, const std::string& text,
                                   const std::string& font, float size, std::uint32_t colour,
                                   platform::HAlign align) {
    auto field = std::make_shared<TextField>(width, height, text, font, size, colour);
    field->setAlign(align, platform::VAlign::Center);
    field->setWrap(true);
    field->setAutoScale(true);
    // Labels are often laid over buttons, so a touch has to reach what lies under the text.
    field->touchable = false;
    return field;
}

std::shared_ptr<DisplayObject> modalVeil() {
    auto veil = std::make_shared<Quad>(float(Game::GAME_WIDTH), float(Game::GAME_HEIGHT), 0x000000);
    veil->alpha = 0.66f;
    return veil;
}

ModalWindow makeModalWindow(const std::string& name, const std::string& symbol, float y) {
    ModalWindow w;
    w.root = std::make_shared<Container>();
    w.root->name = name;
    w.root->addChild(modalVeil());
    w.movie = Game::_menumovieCreator->createMovie(symbol);
    w.movie->name = "mc";
    w.movie->x = float(480 + Main::inst->mX);
    // The caller still has to add the root to the display. With y 314 and movedY 40 the movie
    // stands at 334.
    w.movie->y = float(y + Main::inst->movedY / 2);
    w.root->addChild(w.movie);
    return w;
}

MoviePtr childMovie(const DisplayObject* parent, const std::string& path) {
    // A null parent also fails this cast, so lookups can be chained: a missing step gives null
    // instead of a crash.
    auto* c = dynamic_cast<const Container*>(parent);
    if (!c) return nullptr;
    return std::dynamic_pointer_cast<Movie>(c->getChildByPath(path));
}

namespace {

// Scales and shifts `picture` in its parent's units, from bounds measured in `space`.
void fitInside(DisplayObject& picture, Rect frame, const DisplayObject& space) {
    Rect own = picture.getBounds(&space);
    if (own.width <= 0 || own.height <= 0) return;
    // The 1 keeps small pictures from growing. A 400 by 300 picture in a 200 by 200 frame takes
    // min(1, 0.5, 0.67) = 0.5, which keeps its proportions.
    float s = std::min({1.f, frame.width / own.width, frame.height / own.height});
    picture.scaleX *= s;
    picture.scaleY *= s;
    // Measured again, since scaling about the origin also moved the edges.
    own = picture.getBounds(&space);
    if (own.x < frame.x) picture.x += frame.x - own.x;
    if (own.right() > frame.right()) picture.x -= own.right() - frame.right();
    if (own.y < frame.y) picture.y += frame.y - own.y;
    if (own.bottom() > frame.bottom()) picture.y -= own.bottom() - frame.bottom();
}

}  // namespace

void seatPortrait(Container& picture, const DisplayObject& bust, Rect frame, const DisplayObject& space) {
    fitInside(picture, frame, space);
    // The bust is measured only after the fit, as scaling moves its lower edge too.
    picture.y += frame.bottom() - bust.getBounds(&space).bottom();
    for (int i = 0; i < picture.numChildren(); ++i) {
        DisplayObject& child = *picture.getChildAt(i);
        // The overhang is in `space` units but child.y is in the picture's: 10 too low at scale
        // 0.5 means moving the child up by 20.
        const float over = child.getBounds(&space).bottom() - frame.bottom();
        if (&child != &bust && over > 0) child.y -= over / picture.scaleY;
    }
}

void holdFrame(Movie& movie, const MoviePosition& frame) { movie.goTo(frame).playChildrenOnly(); }

void replaceText(Container& parent, std::shared_ptr<TextField> text) {
    // Without the removal, repeated calls would stack texts on each other. The name must be set
    // before the call.
    if (auto old = parent.getChildByName(text->name)) parent.removeChild(old.get());
    parent.addChild(std::move(text));
}

// One tweener serves all callers, so killing the tweens of an object also stops those another
// method started on it.
Tweener& tweens() { return Main::inst->clocks().tweens; }
std::int64_t wallNowMs() { return Main::inst->platform().wall.nowMs(); }
double randomDraw() { return Main::inst->clocks().random.next(); }

}  // namespace bw
