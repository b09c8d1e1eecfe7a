/*
 * Builds a card from coloured rectangles and text fields, from the veil at the back to the buttons
 * in front, and puts it on the stage once it is complete. The caller keeps the returned pointer,
 * since close() and setBody() find the card by it. Positions are worked out once from the stage's
 * size, so an open card does not follow a later resize.
 */
#include "host/plugins/stand_in_view.h"

#include <algorithm>

#include "engine/events.h"
#include "engine/image.h"

namespace bw::host {

namespace {

// The saloon's palette: dark wood, a brass rim, parchment text.
constexpr std::uint32_t kWood = 0x4A2E1A;
constexpr std::uint32_t kRim = 0xC8963C;
constexpr std::uint32_t kParchment = 0xF6E7C8;
constexpr std::uint32_t kButton = 0x8C5A2B;
constexpr std::uint32_t kTag = 0xFFD23F;
constexpr float kWidth = 560, kHeight = 340, kRimWidth = 6, kButtonHeight = 56;

std::shared_ptr<Quad> quad(float x, float y, float w, float h, std::uint32_t colour) {
    auto q = std::make_shared<Quad>(w, h, colour);
    q->x = x;
    q->y = y;
    return q;
}

std::shared_ptr<TextField> text(float x, float y, float w, float h, const std::string& s,
                                const std::string& font, float size, std::uint32_t colour) {
    auto t = std::make_shared<TextField>(w, h, s, font, size, colour);
    t->x = x;
    t->y = y;
    // The text takes no touches, so that a press on a label reaches the button's rectangle below
    // it.
    t->touchable = false;
    t->setAutoScale(true);
    return t;
}

}  // namespace

std::shared_ptr<Container> StandInView::show(const std::string& name, const std::string& title,
                                             const std::string& body, std::vector<CardButton> buttons) {
    auto card = std::make_shared<Container>();
    card->name = name;
    // Before attach() the caller still gets a named, empty card rather than null, but nothing
    // appears.
    if (!stage_) return card;
    float sw = stage_->width(), sh = stage_->height();
    auto veil = quad(0, 0, sw, sh, 0x000000);
    veil->alpha = 0.66f;
    card->addChild(veil);

    float left = (sw - kWidth) / 2, top = (sh - kHeight) / 2;
    // The rim is a larger rectangle laid first: the wood then covers all but 6 points on each
    // side.
    card->addChild(
        quad(left - kRimWidth, top - kRimWidth, kWidth + 2 * kRimWidth, kHeight + 2 * kRimWidth, kRim));
    card->addChild(quad(left, top, kWidth, kHeight, kWood));
    card->addChild(text(left + 20, top + 14, kWidth - 40, 54, title, "rustler", 34, kParchment));
    auto bodyText =
        text(left + 30, top + 76, kWidth - 60, kHeight - 100 - kButtonHeight, body, "_sans", 22, kParchment);
    // setBody() finds the field by this name.
    bodyText->name = "standin_body";
    card->addChild(bodyText);
    auto tag = text(left + kWidth - 150, top + kHeight - 24, 144, 20, "STAND-IN PLUG-IN", "_sans", 12, kTag);
    tag->name = "standin_tag";
    card->addChild(tag);

    // Counts at least one, so that a card without buttons does not divide by zero.
    float n = float(std::max<std::size_t>(buttons.size(), 1));
    // Three buttons get (560 - 40 - 32) / 3, about 163 each; two would get 252 and are held to
    // 220.
    float gap = 16, bw = std::min(220.0f, (kWidth - 40 - gap * (n - 1)) / n);
    float rowLeft = left + (kWidth - (bw * n + gap * (n - 1))) / 2;
    float y = top + kHeight - kButtonHeight - 32;
    for (std::size_t i = 0; i < buttons.size(); ++i) {
        auto button = std::make_shared<Container>();
        button->name = buttons[i].name;
        button->x = rowLeft + float(i) * (bw + gap);
        button->y = y;
        button->addChild(quad(0, 0, bw, kButtonHeight, kRim));
        button->addChild(quad(3, 3, bw - 6, kButtonHeight - 6, kButton));
        button->addChild(text(6, 4, bw - 12, kButtonHeight - 8, buttons[i].label, "_sans", 20, kParchment));
        // Weak, because the button owns this listener: a strong pointer would keep the button
        // alive for ever.
        std::weak_ptr<DisplayObject> self = button;
        button->addEventListener(EventType::Touch, [self, action = buttons[i].action](Event& e) {
            // The lock also keeps the button alive while its action closes the card.
            auto b = self.lock();
            if (!b) return;
            const Touch* t = static_cast<TouchEvent&>(e).getTouch(*b, TouchPhase::Ended);
            // The action runs only when the release lands on the button that was pressed.
            if (t && b->hitTest(t->locationIn(*b))) action();
        });
        card->addChild(button);
    }
    stage_->addChild(card);
    return card;
}

void StandInView::close(const std::shared_ptr<Container>& card) {
    if (card && stage_) stage_->removeChild(card.get());
}

void StandInView::setBody(const std::shared_ptr<Container>& card, const std::string& body) {
    if (!card) return;
    // A card made before attach() has no such field and is left as it is.
    if (auto t = std::dynamic_pointer_cast<TextField>(card->getChildByName("standin_body"))) t->setText(body);
}

}  // namespace bw::host
