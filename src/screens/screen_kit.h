// Small pieces every screen between runs builds with: texts in the game's styles, the dimmed layer
// under a window, child lookups of movies, and the clocks and wall clock of the game.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "engine/container.h"
#include "engine/text_field.h"
#include "engine/tweener.h"
#include "movie/movie.h"

namespace bw {

// A text field that shrinks its text to fit, centred both ways unless told otherwise; never touchable.
std::shared_ptr<TextField> fitText(float width, float height, const std::string& text,
                                   const std::string& font, float size, std::uint32_t colour = 0x2b1510,
                                   platform::HAlign align = platform::HAlign::Center);

// The black layer of the stage's full size at alpha 0.66 that lies under every modal window.
std::shared_ptr<DisplayObject> modalVeil();

// A window: the veil and the window movie `symbol` at (480 + mX, y + movedY / 2), in a container named
// `name`. `y` is the window's middle on the design stage.
struct ModalWindow {
    ContainerPtr root;
    MoviePtr movie;
};
ModalWindow makeModalWindow(const std::string& name, const std::string& symbol, float y = 314);

// A child of a display container by name or path ("a/b"), as a movie; null when it has none.
MoviePtr childMovie(const DisplayObject* parent, const std::string& path);
inline MoviePtr childMovie(const std::shared_ptr<DisplayObject>& parent, const std::string& path) {
    return childMovie(parent.get(), path);
}

// Shrinks a portrait about its own origin until it fits `frame` (in `space`), moves it the least that puts
// it wholly inside, and stands its child `bust` on the frame's bottom edge, so that where the bust ends it
// runs on under the frame; any other child that then pokes out below rises back in.
void seatPortrait(Container& picture, const DisplayObject& bust, Rect frame, const DisplayObject& space);

// Puts a movie on a frame and lets only its nested movies play.
void holdFrame(Movie& movie, const MoviePosition& frame);

// Replaces the child named `text->name` of `parent` with `text`.
void replaceText(Container& parent, std::shared_ptr<TextField> text);

// The tweening library's clock and the wall clock, in milliseconds since 1970.
Tweener& tweens();
std::int64_t wallNowMs();
double randomDraw();

}  // namespace bw
