/*
 * Builds a card for each entry of bossOrder the first time the screen reaches the stage, then runs
 * the cards as a ring. build lays them out one screen width to the right, entrance slides them in,
 * and afterEntrance either starts the automatic scroll or opens the gallery to touch. cardArr
 * keeps its order; pos and posEnd are the indices of the cards in the leftmost and rightmost slots
 * and step together. onMoveGallery turns away a new move until the running one ends, and openBox_
 * makes the gallery ignore touches while a reward box is pressed or opening.
 */
#include "screens/aciv.h"

#include <algorithm>

#include <cmath>

#include "data/boss_progress.h"
#include "data/capped_count.h"
#include "engine/stage.h"
#include "run/effects.h"
#include "screens/main_panel.h"
#include "screens/screen_kit.h"
#include "shell/button.h"
#include "shell/game.h"
#include "shell/main.h"

namespace bw {

namespace {
constexpr float kPitch = 380;
// Distance between the two background pieces: 2 points less than the 1600 used as the mirror
// pivot, so the pieces overlap a little at the seam.
constexpr float kBackJoin = 1598;
constexpr float kTopBand = 150;
constexpr double kQuickMs = 400;
constexpr int kSwipePoints = 10;
// Quick taps left of this x move right, right of the other move left (design-stage points).
constexpr int kTapRightMax = 370;
constexpr int kTapLeftMin = 640;
// The tip stands this far above the icon.
constexpr float kTipRise = 25;

double platformMs() { return Main::inst->clocks().timers.nowMs(); }
}  // namespace

Aciv::Aciv() {
    name = "aciv";
    // The event can come again if the screen is taken off and put back; built_ keeps the cards
    // from being made twice.
    addEventListener(EventType::AddedToStage, [this](Event&) {
        if (!built_) build();
    });
}

void Aciv::build() {
    built_ = true;
    Data& data = *Game::_data;
    auto tex = Game::assets().getTexture("menu_bg");
    img = std::make_shared<Image>(tex);
    img2 = std::make_shared<Image>(tex);
    // With scaleX at -1 the pivot at 1600 puts local 1600 on x and local 0 on x + 1600, so the
    // mirrored piece still extends to the right of its x, as the plain one does.
    img2->pivotX = 1600;
    img2->scaleX = -1;
    img->x = 0;
    img2->x = kBackJoin;
    img->y = img2->y = float(Main::inst->movedY / 2) - 40;
    img->touchable = img2->touchable = false;
    addChild(img);
    addChild(img2);

    gallery = std::make_shared<Container>();
    gallery->name = "gallery";
    auto area =
        std::make_shared<Quad>(float(Game::GAME_WIDTH), float(Game::GAME_HEIGHT) - kTopBand, 0xFFFFFF);
    // Invisible surface that lets the gallery take touches between the cards. It goes in before
    // them, so the cards lie above it, and it leaves out the top band.
    area->alpha = 0;
    area->y = kTopBand;
    area->name = "touchArea";
    gallery->addChild(area);
    addChild(gallery);

    len = int(data.bossOrder.size());
    posEnd = len - 1;
    for (int i = 0; i < len; ++i) {
        const BossRow* row = data.ReturnBossById(data.bossOrder[std::size_t(i)]);
        MoviePtr card = Game::_menumovieCreator->createMovie("achiv_tab_mc");
        // openBox reads this back with any_cast<int>, which throws if any other type is stored
        // here.
        card->tmpObj = row->id;
        card->goTo(std::string(row->mov)).playChildrenOnly();
        MoviePtr artefact = childMovie(card, "artefact");
        // Three neighbours in road order share one picture: positions 0 to 2 show frame 0, 3 to 5
        // frame 1. The clamp keeps later ones on the last frame.
        artefact->goTo(std::min(i / 3, artefact->numFrames() - 1)).playChildrenOnly();
        artefact->touchGroup = true;
        if (MoviePtr blik = childMovie(artefact, "blik")) blik->goTo(0).playOnce();
        auto count = fitText(40, 40, "x" + std::to_string(row->card), Game::_font, 38, 0x000000);
        count->name = "num_txt";
        count->x = 112;
        count->y = 103;
        card->addChild(count);
        artefact->visible = count->visible = row->card > 0;
        MoviePtr layer = childMovie(card, "Layer_3");
        if (MoviePtr hit = childMovie(layer, "hit")) {
            auto nameText =
                fitText(254, 44, Game::GetString(std::string(row->name)), Game::_font, 38, 0xFFFFFF);
            hit->addChild(nameText);
        }
        MoviePtr enemy = childMovie(layer, "enemy");
        enemy->goTo(row->death ? 1 : 0).stop();
        if (auto frame = card->getChildByName("frame")) {
            frame->touchable = false;
            if (auto bust = enemy->getChildByName("portrait"))
                seatPortrait(*enemy, *bust, frame->getBounds(card.get()), *card);
        }
        MoviePtr box = childMovie(layer, "bt");
        // Box frames as used here: 0 boss not killed yet, 1 reward waiting, 3 reward already
        // taken. openBox plays frame 2. Only a box with a waiting reward gets a listener.
        box->goTo(row->rewarded ? 3 : (row->death ? 1 : 0)).playChildrenOnly();
        box->touchGroup = true;
        if (row->death && !row->rewarded) bindBox(card);
        bindTip(card);
        // Uneven hanging height: draws of 0.5 and 0.7 give floor(7.5) = 7 points, downwards.
        const float r = std::floor(float(randomDraw()) * 15) * (randomDraw() > 0.5 ? -1.f : 1.f);
        card->x = firstX + kPitch * float(i) + float(Game::GAME_WIDTH);
        card->y = 100 + r + float(Main::inst->movedY / 2);
        gallery->addChild(card);
        cardArr.push_back(card);
    }
    autoMove = 0;
    for (int i = 0; i < len; ++i) {
        const BossRow* row = data.ReturnBossById(data.bossOrder[std::size_t(i)]);
        // A later kill overwrites an earlier one, so the last killed boss in road order decides.
        // Position 5 gives 3; positions 0 to 2 give zero or less, which means no automatic scroll.
        if (row->death) autoMove = i - 2;
    }
    tweens().delayedCall(
        1, [this] { entrance(); }, weak_from_this());
    mainpanel = std::make_shared<MainPanel>();
    mainpanel->name = "mp";
    addChild(mainpanel);
}

// Moves everything one screen width left. The first five cards glide in tilted and then swing
// upright; the others jump straight to their places.
void Aciv::entrance() {
    Game::inst->showLoading(1);
    const float W = float(Game::GAME_WIDTH);
    for (int i = 0; i < len; ++i) {
        MoviePtr card = cardArr[std::size_t(i)];
        if (i < 5) {
            card->setRotation(-0.1f);
            // The callback holds the card weakly, so a pending swing does not keep a removed card
            // alive.
            std::weak_ptr<DisplayObject> weak = card;
            tweens().to(
                card, 0.35,
                TweenVars{.to = {{TweenProp::X, card->x - W}}, .ease = Ease::Linear, .onComplete = [weak] {
                              if (auto c = weak.lock())
                                  tweens().to(
                                      c, 1 + randomDraw() * 1.5,
                                      TweenVars{.to = {{TweenProp::Rotation, 0}}, .ease = Ease::ElasticOut});
                          }});
        } else {
            card->x -= W;
        }
    }
    // The rightmost slot, where moveLeft puts a card that has gone round. With eleven cards the
    // last one has already jumped to 200 + 380 * 10 = 4000.
    lastX = cardArr.back()->x;
    for (auto& back : {img, img2}) tweens().to(back, 0.35, TweenVars{.to = {{TweenProp::X, back->x - W}}});
    // Later than the 0.35 s glide, because a move computes its targets from where the cards stand
    // at that moment.
    tweens().delayedCall(
        0.4, [this] { afterEntrance(); }, weak_from_this());
}

void Aciv::afterEntrance() {
    if (autoMove > 0)
        moveLeft();
    else
        takeTouches();
}

// Each finished manual move left calls this again, so the stored listener id guards against a
// second listener.
void Aciv::takeTouches() {
    if (galleryListener_ >= 0) return;
    galleryListener_ = gallery->addEventListener(
        EventType::Touch, [this](Event& e) { onGalleryTouch(static_cast<TouchEvent&>(e)); });
}

// Tells a swipe from a tap when the finger lifts. Within 400 ms, 500 to 470 is a swipe and moves
// left; a still tap at 700 moves left, at 300 right, and at 500 does nothing. A slower press moves
// nothing.
void Aciv::onGalleryTouch(TouchEvent& e) {
    if (openBox_) return;
    if (const Touch* t = e.getTouch(*gallery, TouchPhase::Began)) {
        touching_ = true;
        xBegin = int(t->global.x);
        pressMs_ = platformMs();
    } else if (const Touch* t = e.getTouch(*gallery, TouchPhase::Moved)) {
        if (std::abs(int(t->global.x) - xBegin) > kSwipePoints) onScrollGallery = true;
    } else if (const Touch* t = e.getTouch(*gallery, TouchPhase::Ended)) {
        // A release whose press was not seen here, for instance one made while a box was opening,
        // is dropped.
        if (!touching_) return;
        touching_ = false;
        xEnd = int(t->global.x);
        if (platformMs() - pressMs_ < kQuickMs) {
            if (onScrollGallery) {
                if (xEnd >= xBegin)
                    moveRight();
                else
                    moveLeft();
            } else if (xBegin >= kTapLeftMin) {
                moveLeft();
            } else if (xBegin <= kTapRightMax) {
                moveRight();
            }
        }
        onScrollGallery = false;
    }
}

// Shifts the ring one slot left and, once the tweens end, sends the leftmost card to the right
// end. During the automatic scroll it calls itself again until autoMove runs out, at double speed
// and without easing.
void Aciv::moveLeft() {
    if (onMoveGallery) return;
    onMoveGallery = true;
    const bool quick = autoMove > 0;
    const double seconds = quick ? 0.15 : 0.3;
    const Ease ease = quick ? Ease::Linear : Ease::ExpoOut;
    for (int i = 0; i < len; ++i) {
        MoviePtr card = cardArr[std::size_t(i)];
        if (MoviePtr blik = childMovie(card, "artefact/blik")) blik->goTo(0).playOnce();
        TweenVars vars{.to = {{TweenProp::X, float(int(card->x - kPitch))}}, .ease = ease};
        // All cards move for the same time, so one callback, on the last card, closes the whole
        // move.
        if (i == len - 1) {
            vars.onComplete = [this] {
                // The card at pos has just gone from 200 to -180, and the card after it now stands
                // in the first slot.
                cardArr[std::size_t(pos)]->x = lastX;
                pos = (pos + 1) % len;
                posEnd = (posEnd + 1) % len;
                // Has to be cleared before the next call below, or that call would return at once.
                onMoveGallery = false;
                if (autoMove > 0) {
                    // The call comes before the decrement, so it still sees the old count and
                    // stays quick. A start value of 3 makes four moves in all, which leaves the
                    // boss at position 5 in the second slot, at x 580.
                    moveLeft();
                    --autoMove;
                } else {
                    takeTouches();
                }
            };
        }
        tweens().to(card, seconds, std::move(vars));
    }
    tweens().to(img, seconds, TweenVars{.to = {{TweenProp::X, img->x - kPitch}}, .ease = ease});
    tweens().to(img2, seconds,
                TweenVars{.to = {{TweenProp::X, img2->x - kPitch}}, .ease = ease, .onUpdate = [this] {
                              wrapBackground(true);
                          }});
}

void Aciv::moveRight() {
    if (onMoveGallery) return;
    onMoveGallery = true;
    // The mirror of moveLeft: here the wrap comes before the tween. The rightmost card jumps to
    // 200 - 380 = -180 and then slides into the first slot with the rest.
    cardArr[std::size_t(posEnd)]->x = firstX - kPitch;
    for (int i = 0; i < len; ++i) {
        MoviePtr card = cardArr[std::size_t(i)];
        if (MoviePtr blik = childMovie(card, "artefact/blik")) blik->goTo(0).playOnce();
        TweenVars vars{.to = {{TweenProp::X, float(int(card->x + kPitch))}}, .ease = Ease::ExpoOut};
        if (i == len - 1) {
            vars.onComplete = [this] {
                // Adding len before the modulo keeps the index from going negative: 0 becomes len
                // - 1.
                posEnd = (posEnd - 1 + len) % len;
                pos = (pos - 1 + len) % len;
                onMoveGallery = false;
            };
        }
        tweens().to(card, 0.3, std::move(vars));
    }
    tweens().to(img, 0.3, TweenVars{.to = {{TweenProp::X, img->x + kPitch}}, .ease = Ease::ExpoOut});
    tweens().to(img2, 0.3,
                TweenVars{.to = {{TweenProp::X, img2->x + kPitch}},
                          .ease = Ease::ExpoOut,
                          .onUpdate = [this] { wrapBackground(false); }});
}

void Aciv::wrapBackground(bool left) {
    if (left) {
        // When the right-hand piece starts to leave the left edge, the other is placed behind it:
        // img2 at -20 puts img at 1578. The next line does the same with the roles swapped.
        if (img2->x < 0 && img2->x > img->x) img->x = img2->x + kBackJoin;
        if (img->x < 0 && img->x > img2->x) img2->x = img->x + kBackJoin;
    } else {
        // Moving right, the gap would open on the left. The limit of -400 lies beyond one pitch,
        // so a piece still further left cannot reach 0 within a single move.
        if (img->x > -400 && img2->x > img->x) img2->x = img->x - kBackJoin;
        if (img2->x > -400 && img2->x < img->x) img->x = img2->x - kBackJoin;
    }
}

// Opens the box only if the finger lifts over the same object it pressed. The handler holds card
// and box weakly, since the box owns the handler and a strong pointer to it would form a cycle.
void Aciv::bindBox(const MoviePtr& card) {
    MoviePtr box = childMovie(card, "Layer_3/bt");
    auto pressed = std::make_shared<std::weak_ptr<DisplayObject>>();
    std::weak_ptr<Movie> weakCard = card, weakBox = box;
    box->addEventListener(EventType::Touch, [this, weakCard, weakBox, pressed](Event& e) {
        auto c = weakCard.lock();
        auto b = weakBox.lock();
        if (!c || !b) return;
        auto& te = static_cast<TouchEvent&>(e);
        if (const Touch* t = te.getTouch(*b, TouchPhase::Began)) {
            *pressed = t->target;
            // Locks the carousel from the press on; a release elsewhere unlocks it, and a
            // successful one leaves that to the timer in openBox.
            openBox_ = true;
        } else if (const Touch* t = te.getTouch(*b, TouchPhase::Ended)) {
            auto was = pressed->lock();
            pressed->reset();
            Stage* stage = b->stage();
            if (!stage || !was || stage->objectAt(t->global) != was.get()) {
                openBox_ = false;
                return;
            }
            // The coin burst is a child of this screen, so its position is needed in the screen's
            // own coordinates.
            Point local = globalToLocal(t->global);
            openBox(c, local.x, local.y);
        }
    });
}

void Aciv::openBox(const MoviePtr& card, float x, float y) {
    MoviePtr box = childMovie(card, "Layer_3/bt");
    BossRow* row = Game::_data->ReturnBossById(std::any_cast<int>(card->tmpObj));
    if (!row || row->rewarded) return;
    box->goTo(2).playChildrenOnly();
    // Together with the rewarded check above, this keeps a box from paying twice.
    box->removeEventListeners(EventType::Touch);
    box->touchable = false;
    auto burst =
        std::make_shared<Effects>(int(x), int(y), 10 + int(std::floor(randomDraw() * 10)), DebrisKind::Coin);
    addChild(burst);
    burst->start();
    // The flag and the gold both change before writeSO is called, so that the save is made with
    // the two in step.
    row->rewarded = true;
    addCapped(Game::_data->heroObject.gold, row->rewardQuanGold);
    if (MainPanel::inst) MainPanel::inst->RenewDistAndText();
    Game::inst->writeSO();
    auto text = fitText(120, 40, "+" + std::to_string(row->rewardQuanGold), "white_font_4", 50, 0xFFFFFF);
    text->x = -60;
    text->y = 58;
    text->visible = false;
    box->addChild(text);
    std::weak_ptr<TextField> weakText = text;
    auto self = weak_from_this();
    tweens().delayedCall(
        0.2,
        [weakText] {
            auto t = weakText.lock();
            if (!t) return;
            t->visible = true;
            t->scaleX = t->scaleY = 1.5f;
            // Keeps the enlarged text centred: 120 wide at scale 1.5 is 180, so it starts at -90;
            // at scale 1 it starts at -60.
            t->x = -90;
            tweens().to(
                t, 0.5,
                TweenVars{.to = {{TweenProp::Scale, 1}, {TweenProp::X, -60}}, .ease = Ease::BackInOut});
            Game::playSound("loot");
        },
        self);
    tweens().delayedCall(
        1, [this] { openBox_ = false; }, self);
}

// Shows the tip while the artefact is held. The tip belongs to the screen, not the card, so the
// artefact's origin is converted through global coordinates.
void Aciv::bindTip(const MoviePtr& card) {
    MoviePtr artefact = childMovie(card, "artefact");
    std::weak_ptr<Movie> weak = artefact;
    artefact->addEventListener(EventType::Touch, [this, weak](Event& e) {
        auto a = weak.lock();
        if (!a) return;
        auto& te = static_cast<TouchEvent&>(e);
        if (te.getTouch(*a, TouchPhase::Began)) {
            // A tip left over from an earlier press goes first, so there is one at most.
            if (auto old = getChildByName("showTip_mc")) removeChild(old.get());
            MoviePtr tip = Game::_menumovieCreator->createMovie("teleport_info_mc");
            tip->name = "showTip_mc";
            tip->touchable = false;
            Point at = globalToLocal(a->localToGlobal({0, 0}));
            tip->x = at.x;
            tip->y = at.y - kTipRise;
            auto text = fitText(223, 53, Game::GetString("_teleportText"), Game::_font, 38, 0x000000);
            text->x = -210;
            text->y = -80;
            tip->addChild(text);
            addChild(tip);
        } else if (te.getTouch(*a, TouchPhase::Ended)) {
            if (auto old = getChildByName("showTip_mc")) removeChild(old.get());
        }
    });
}

// The panel is taken out, disposed and forgotten first, so that Container::dispose does not find
// it among the children.
void Aciv::dispose() {
    if (mainpanel) {
        mainpanel->removeFromParent();
        mainpanel->dispose();
        mainpanel.reset();
    }
    if (gallery && galleryListener_ >= 0) gallery->removeEventListener(galleryListener_);
    // Pending callbacks capture a bare this, so they are dropped before the base class takes the
    // screen apart.
    tweens().killAll();
    Container::dispose();
}

}  // namespace bw
