/*
 * Keeps the text looks of the run in one place: each style function returns a fresh TextStyle, and
 * styledText turns one into a text field ready to be placed.
 */
#include "run/ui/text_styles.h"

#include "shell/game.h"

namespace bw {

namespace styles {
using platform::HAlign;
using platform::VAlign;
TextStyle white() { return {"white_font_4", 38, 0xFFFFFF, HAlign::Left, VAlign::Center}; }
TextStyle whiteIf() { return {"white_font_4", 30, 0xFFFFFF, HAlign::Center, VAlign::Top}; }
// Styles that name no alignment take the defaults of TextStyle.
TextStyle bullet() { return {"white_font_4", 50, 0xFFFFFF}; }
TextStyle bulletMini() { return {"white_font_4", 30, 0xFFFFFF, HAlign::Right, VAlign::Center}; }
TextStyle white3() { return {"white_font_4", 40, 0xFFFFFF}; }
TextStyle red() { return {"red_font_1", 40, 0xFFFFFF}; }
TextStyle white2() { return {"white_font_1", 30, 0xFFFFFF, HAlign::Right, VAlign::Center}; }
TextStyle orange() { return {"orange_font_1", 36, 0xFFFFFF, HAlign::Right, VAlign::Center}; }
TextStyle yellow() { return {"yellow_font_1", 40, 0xFFFFFF}; }
TextStyle purple() { return {"purple_font_1", 40, 0xFFFFFF}; }
TextStyle revive() { return {"white_font_4", 38, 0xFFFFFF, HAlign::Left, VAlign::Center}; }
// Game::_font is read at each call, so a style follows its present value; a constant would fix
// whatever it held at start-up.
TextStyle signal() { return {Game::_font, 40, 0xB16A00}; }
TextStyle tutorial() { return {Game::_font, 40, 0x4A0000}; }
TextStyle boss() { return {Game::_font, 100, 0xFFFFFF}; }
// The revive offer's title and subtitle stand on light parchment: dark ink and a deep orange.
TextStyle offerTitle() { return {Game::_font, 100, 0x2B1510}; }
TextStyle reviveTitle() { return {Game::_font, 40, 0xA33C00}; }
TextStyle ourgems() { return {Game::_font, 30, 0x8E0E0E, HAlign::Right, VAlign::Center}; }
TextStyle ourgems2() { return {Game::_font, 30, 0x8E0E0E, HAlign::Left, VAlign::Center}; }
}  // namespace styles

// Auto-scaling is on for every field, as the text may be a GetString result of any length. The
// field takes no touches, so a label on a button, such as the revive price, does not become the
// touch's target itself.
std::shared_ptr<TextField> styledText(float width, float height, const std::string& text,
                                      const TextStyle& style) {
    auto t = std::make_shared<TextField>(width, height, text, style.font, style.size, style.colour);
    t->setAlign(style.h, style.v);
    t->setAutoScale(true);
    t->touchable = false;
    return t;
}

}  // namespace bw
