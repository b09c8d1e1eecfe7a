// What the driver reads of the running game: the state record, the visible display tree, objects by
// name, and the monkey that pokes at whatever is shown.
#pragma once

#include <nlohmann/json.hpp>

#include <functional>
#include <string>

#include "engine/stage.h"
#include "engine/text_field.h"

namespace bw {
class Main;
class Random;
}  // namespace bw

namespace bw::drive {

nlohmann::json gameState(Main& main, long frame);
// One key of the state by dotted path ("heroObject.gold"); null when the path leads nowhere.
nlohmann::json stateAt(Main& main, long frame, const std::string& path);

// The first visible object of that display name, or the object at the end of a path "a/b/c" whose
// first name is found anywhere on the stage.
DisplayObject* findVisible(Stage& stage, const std::string& nameOrPath);
// The visible display objects from the stage down: names, stage bounds, a text field's text and font,
// a movie's current frame, a colour multiplied into what lies below.
nlohmann::json visibleTree(Stage& stage, const TextContext& text);

// `frames` frames of random taps, swipes, second fingers, back keys and suspends.
void monkey(Main& main, Random& random, long frames, const std::function<void()>& step);

}  // namespace bw::drive
