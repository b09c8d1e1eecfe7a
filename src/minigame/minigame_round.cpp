// The round: launches and their ramp, flights, shooting, scoring, the clip, lives, the jolt and the loss.
#include <array>

#include "data/capped_count.h"
#include "engine/image.h"
#include "engine/stage.h"
#include "engine/text_field.h"
#include "engine/tweener.h"
#include "minigame/minigame.h"
#include "minigame/minigame_parts.h"
#include "movie/movie.h"
#include "shell/button.h"
#include "shell/game.h"
#include "shell/main.h"
#include "texts/text.h"

namespace bw {

using namespace minigame;

namespace {

// Marks a thrown object: onTouch counts a touch as a hit only on a movie of this name directly
// inside gameBottle_.
constexpr const char* kObjectName = "botl";
constexpr double kShotAway = 1.5;  // a shot object stays this long before it goes
constexpr double kReload = 0.88;
constexpr double kSplintersStay = 15;  // then they fade over kFade
constexpr double kHoleStays = 20;
constexpr double kFade = 3;
// Leaves time for the HUD to go: its six parts start 0.1 s apart and take 0.2 s each, so the last
// is out after 0.7 s.
constexpr double kLoseAfter = 2.5;
// The HUD children that slide in at the start and out at the loss, in order.
constexpr std::array kHudIn = {"score", "txt", "bar", "bullets", "opt"};
// The reload text joins only on the way out. At the start it waits hidden in its place, so it has
// no slide in.
constexpr std::array kHudOut = {"score", "txt", "bar", "bullets", "opt", "reloadTxt"};

// The piece must not be null.
void removeAndDispose(const DisplayPtr& piece) {
    piece->removeFromParent();
    piece->dispose();
}

}  // namespace

void Minigame::StartGame() {
    gameShot_ = std::make_shared<Container>();
    gameShot_->name = "gameShot";
    gameShot_->touchable = false;
    gameBottle_ = std::make_shared<Container>();
    gameBottle_->name = "gameBottle";
    game_ = Game::_minigamemovieCreator->createMovie("minigame_game_mc");
    game_->x = Game::GAME_WIDTH / 2.f;
    // The order of adding is the order of drawing: holes and splinters lie behind the flying
    // objects, and the HUD lies over both.
    addChild(gameShot_);
    addChild(gameBottle_);
    addChild(game_);
    gamePlay = true;

    // Only the options button and the bar front stop a shot; the rest lets it through to what flies.
    for (const DisplayPtr& c : game_->children()) c->touchable = c->name == "opt" || c->name == "counter";
    child(*game_, "counter")->y += float(Main::inst->movedY);
    auto opt = child<Movie>(*game_, "opt");
    wire(opt, &Minigame::on_opt);
    opt->x += float(Main::inst->mX);

    scoreTxt_ = std::make_shared<TextField>(132, 43, "0", "white_font_4", 38, 0xFFFFFF);
    // slideHud finds the text by this name among game_'s children and throws if it is absent, so
    // both text fields are named and added before the slide starts.
    scoreTxt_->name = "txt";
    scoreTxt_->setAlign(platform::HAlign::Left, platform::VAlign::Center);
    scoreTxt_->setAutoScale(true);
    scoreTxt_->touchable = false;
    scoreTxt_->x = -350;
    scoreTxt_->y = 32;
    game_->addChild(scoreTxt_);
    reloadTxt_ =
        std::make_shared<TextField>(150, 50, Game::GetString("_reloading"), Game::_font, 38, 0xFFD400);
    reloadTxt_->name = "reloadTxt";
    reloadTxt_->setAlign(platform::HAlign::Center, platform::VAlign::Center);
    reloadTxt_->setAutoScale(true);
    reloadTxt_->touchable = false;
    reloadTxt_->x = 225;
    reloadTxt_->y = 30;
    reloadTxt_->visible = false;
    game_->addChild(reloadTxt_);
    child<Movie>(*game_, "bullets")->goTo(0).stop();

    std::weak_ptr<Minigame> self = sharedAs<Minigame>();
    // The listener is kept by id so that ShowStat can remove it, and it holds the game weakly so
    // that the stage does not keep it alive.
    touchListener_ = Main::inst->stage().addEventListener(EventType::Touch, [self](Event& e) {
        if (auto s = self.lock()) s->onTouch(static_cast<TouchEvent&>(e));
    });
    slideHud(true);
    tweens().delayedCall(
        0.5, [this] { MakeBottle(); }, weak_from_this());
}

// Sliding in takes the current y as the resting place and starts 200 above it; sliding out ends
// 200 above it. The score text at 32 comes in from -168 and later leaves for -168. Each part
// starts 0.1 s after the one before.
void Minigame::slideHud(bool in) {
    Tweener& tw = tweens();
    double delay = 0;
    auto slide = [&](const char* part) {
        DisplayPtr c = child(*game_, part);
        float place = c->y;
        if (in)
            c->y -= 200;
        else
            place -= 200;
        tw.to(c, 0.2,
              TweenVars{
                  .to = {{TweenProp::Y, place}}, .ease = in ? Ease::BackOut : Ease::BackIn, .delay = delay});
        delay += 0.1;
    };
    if (in)
        for (const char* p : kHudIn) slide(p);
    else
        for (const char* p : kHudOut) slide(p);
}

// One launch check, run at the start and whenever an object has fallen out or a shot one has gone.
// The count is passed as a function because MakeBottles raises it during the check.
void Minigame::MakeBottle() {
    if (life == 0) return;
    launchCheck(
        countLocal, [this] { return countObj; }, [] { return random(); }, [this] { MakeBottles(); });
}

void Minigame::MakeBottles() {
    // A refused launch leaves countObj as it was, so the count keeps matching what is in the air.
    if (!gamePlay || life == 0 || loseBool) return;
    Game::playSound("throw_bottle");
    // Raised once for each object and lowered once: in CheckBottle when it falls out, or in hit
    // when it is shot.
    ++countObj;
    Launch l = planLaunch([] { return random(); }, gemsDropped, float(Game::GAME_WIDTH));
    if (l.chicken()) Game::playSound("c");
    auto bottle = Game::_minigamemovieCreator->createMovie(l.symbol);
    const float launchY = float(Game::GAME_HEIGHT + 100);
    bottle->x = l.x;
    bottle->y = launchY;
    gameBottle_->addChild(bottle);
    // Both hit and CheckBottle read this back with any_cast to a BottleRecord reference, so
    // another type here would make them throw.
    bottle->tmpObj = BottleRecord{l.type, l.name};
    bottle->name = kObjectName;
    bottle->touchGroup = true;
    bottle->goTo(0);
    bottle->playChildrenOnly();
    // The rise slows towards the peak, and BackBottle then speeds the fall over the same time back
    // to the launch height. A flight of l.seconds 1.25 thus lasts 2.5 s in all.
    tweens().to(bottle, l.seconds,
                TweenVars{.to = {{TweenProp::Y, l.peakY}, {TweenProp::Rotation, l.spin}},
                          .ease = Ease::SineOut,
                          .onComplete = alive([this, launchY, l, bottle] {
                              BackBottle(launchY, l.seconds, l.spin, bottle);
                          })});
}

// The rotation is read when the fall starts, so the object turns on in the same direction by the
// same angle instead of unwinding.
void Minigame::BackBottle(float endY, double t, float spin, const std::shared_ptr<Movie>& bottle) {
    tweens().to(bottle, t,
                TweenVars{.to = {{TweenProp::Y, endY}, {TweenProp::Rotation, bottle->rotation() + spin}},
                          .ease = Ease::SineIn,
                          .onComplete = alive([this, bottle] { CheckBottle(bottle); })});
}

// Ends a flight that no shot cut short. Only a missed bottle costs a life; animals and gems fall
// out free of charge.
void Minigame::CheckBottle(const std::shared_ptr<Movie>& bottle) {
    // Lowered before MakeBottle below, so that the check sees the freed place.
    --countObj;
    auto& rec = std::any_cast<BottleRecord&>(bottle->tmpObj);
    if (rec.type == ObjectType::Bottle && !rec.death) {
        // Shown before Lifes takes the life, because ShowDamageText does nothing once life is 0
        // and the last loss would go unmarked. The 0 asks for the bottom of the screen.
        ShowDamageText(bottle->x, 0);
        Lifes();
        Game::playSound("tata");
    }
    removeAndDispose(bottle);
    MakeBottle();
}

// Turns each new touch into one shot, which spends one bullet in either branch: hit calls
// CheckOboima itself, and Shot does so for a miss.
void Minigame::onTouch(TouchEvent& event) {
    const auto& touches = event.touches();
    if (touches.empty()) return;
    // Every effect lands where the event's first touch is: the tap itself with one finger down.
    const Point at = touches.front().global;
    for (const Touch& t : touches) {
        // The clip is read again for each touch: with one bullet left and two fingers landing
        // together, the second is ignored. Touches during a reload are dropped the same way.
        if (t.phase != TouchPhase::Began || oboima <= 0) continue;
        Game::playSound("revolver_shot");
        // A target that is gone or is no movie gives null here and counts as a miss.
        auto target = std::dynamic_pointer_cast<Movie>(t.target.lock());
        if (target && target->name == kObjectName && target->parent() == gameBottle_.get())
            hit(target, at.x, at.y);
        else
            Shot(at.x, at.y);
        BoomDisplay();
    }
}

// Applies the effect of the object's kind, then takes it out of flight but leaves it in view for
// kShotAway seconds. Its place in the count is freed at once, while its own replacement check
// waits until it goes.
void Minigame::hit(const std::shared_ptr<Movie>& bottle, float tx, float ty) {
    bottle->goTo(1);
    bottle->playChildrenOnly();
    child<Movie>(*bottle, "Layer_1")->playOnce();
    auto& rec = std::any_cast<BottleRecord&>(bottle->tmpObj);
    rec.death = true;
    // The shot object stays on screen for 1.5 s. Were it still touchable, a second shot could
    // score it again and lower countObj twice.
    bottle->touchable = false;
    bottle->setRotation(0);
    const ObjectType type = rec.type;
    const std::string bottleName = rec.name;
    switch (type) {
        case ObjectType::Bottle:
            Game::playSound("glass");
            AddScore(tx, ty);
            break;
        case ObjectType::Bomb: {
            if (bottleName == "bomb0") Game::playSound("c_loud");
            Game::playSound("wrongtarget");
            Game::playSound("tata");
            // The object's position is local to gameBottle_, which jolts shift, so it is converted
            // to stage coordinates for the damage text.
            Point p = gameBottle_->localToGlobal({bottle->x, bottle->y});
            ShowDamageText(p.x, p.y);
            Lifes();
            break;
        }
        case ObjectType::Gem: AddGem(tx, ty); break;
    }
    Tweener& tw = tweens();
    // Stops the flight where it was hit. Otherwise its end would reach CheckBottle, which lowers
    // the count and removes the object a second time.
    tw.killTweensOf(bottle.get());
    tw.delayedCall(
        kShotAway, [bottle] { removeAndDispose(bottle); }, weak_from_this());
    tw.delayedCall(
        kShotAway, [this] { MakeBottle(); }, weak_from_this());
    --countObj;
    CheckOboima();
    if (type == ObjectType::Bottle) AddSplinter(tx, ty, bottleName);
}

void Minigame::AddScore(float tx, float ty) {
    // The points are taken before the difficulty grows, so a bottle is paid at the level it was
    // shot at. After 16 bottles countLocal is 16 * 0.75 = 12, and the 17th is the first worth 2.
    const int points = bottlePoints(countLocal);
    countLocal += kCountStep;
    addCapped(score, points);
    scoreTxt_->setText(std::to_string(score));
    AddScoresText(tx, ty, "+" + std::to_string(points), "yellow_font_1");
}

void Minigame::AddGem(float tx, float ty) {
    Game::playSound("yha");
    AddScoresText(tx, ty, "+1", "purple_font_1");
    addCapped(Game::_data->heroObject.gem, 1);
    // Kept at once: a gem is the player's the moment it is shot.
    Game::inst->writeSO();
}

void Minigame::AddScoresText(float tx, float ty, const std::string& text, const std::string& font) {
    auto t = std::make_shared<TextField>(60, 50, text, font, 40, 0xFFFFFF);
    t->setAlign(platform::HAlign::Center, platform::VAlign::Center);
    t->touchable = false;
    t->pivotX = 30;
    t->pivotY = 25;
    // Touches come in stage coordinates, while the layer may be displaced by a jolt, so the point
    // is converted before the text is placed 70 above it.
    Point p = gameBottle_->globalToLocal({tx, ty});
    t->x = p.x;
    t->y = p.y - 70;
    t->scaleX = t->scaleY = 1.2f;
    gameBottle_->addChild(t);
    tweens().to(t, 0.4,
                TweenVars{.to = {{TweenProp::Scale, 0.5f}, {TweenProp::Alpha, 0}},
                          .ease = Ease::BackIn,
                          .onComplete = [w = std::weak_ptr<TextField>(t)] {
                              if (auto s = w.lock()) removeAndDispose(s);
                          }});
}

void Minigame::Shot(float tx, float ty) {
    CheckOboima();
    AddHole(tx, ty);
}

// The hole stays for 20 s and fades over 3, so it is gone 23 s after the shot.
void Minigame::AddHole(float tx, float ty) {
    auto hole = Game::_minigamemovieCreator->createMovie("bulletHole");
    Point p = gameShot_->globalToLocal({tx, ty});
    hole->x = p.x;
    hole->y = p.y;
    hole->touchable = false;
    gameShot_->addChild(hole);
    fadeAway(hole, kHoleStays);
}

void Minigame::AddSplinter(float tx, float ty, const std::string& bottleName) {
    auto splinters = Game::_minigamemovieCreator->createMovie(splintersOf(bottleName));
    Point p = gameShot_->globalToLocal({tx, ty});
    splinters->x = p.x;
    splinters->y = p.y;
    // The size runs from 0.75 to just under 1.25 and the turn covers about half a circle, so that
    // repeated hits do not look alike.
    splinters->scaleX = splinters->scaleY = float(0.75 + random() / 2);
    splinters->setRotation(float(random() * 3.14));
    splinters->touchable = false;
    splinters->playOnce();
    gameShot_->addChild(splinters);
    fadeAway(splinters, kSplintersStay);
}

// The tween waits for the given time before it starts. Its end callback holds the piece weakly and
// does nothing if the piece has already been destroyed.
void Minigame::fadeAway(const std::shared_ptr<DisplayObject>& piece, double after) {
    tweens().to(piece, kFade,
                TweenVars{.to = {{TweenProp::Alpha, 0}},
                          .delay = after,
                          .onComplete = [w = std::weak_ptr<DisplayObject>(piece)] {
                              if (auto s = w.lock()) removeAndDispose(s);
                          }});
}

// Spends one bullet. The fifth shot of a clip brings the count to 0 and schedules the reload;
// onTouch refuses shots from then on, so each clip starts just one reload.
void Minigame::CheckOboima() {
    --oboima;
    showClip();
    if (oboima > 0) return;
    reloadTxt_->visible = true;
    auto bullets = child<Movie>(*game_, "bullets");
    bullets->goTo(1);
    bullets->playChildrenOnly();
    Game::playSound("revolver_reload");
    tweens().delayedCall(
        kReload, [this] { ReloadWeipon(); }, weak_from_this());
}

// Shows the first oboima bullets: with 3 left, bullet1 to bullet3 are visible and the other two
// hidden. A bullet the movie lacks is skipped.
void Minigame::showClip() {
    auto bullets = child<Movie>(*game_, "bullets");
    for (int i = 1; i <= kClip; ++i)
        if (DisplayPtr b = bullets->getChildByName("bullet" + std::to_string(i))) b->visible = i <= oboima;
}

void Minigame::ReloadWeipon() {
    oboima = kClip;
    // The delayed call can arrive after ShowStat has dropped the HUD; the clip is then refilled
    // and nothing is drawn.
    if (!game_) return;
    Game::playSound("revolver_ready");
    child<Movie>(*game_, "bullets")->goTo(0).stop();
    showClip();
    reloadTxt_->visible = false;
}

// Takes a life, redraws the bar and starts the loss at zero. It can still be called after that by
// bottles falling out, and life then stays at 0.
void Minigame::Lifes() {
    if (life > 0) {
        BoomDisplay();
        --life;
    }
    auto bar = child(*game_, "bar");
    auto* lives = dynamic_cast<Container*>(bar.get());
    for (int i = 1; lives && i <= kLives; ++i)
        if (DisplayPtr l = lives->getChildByName("life" + std::to_string(i))) l->visible = i <= life;
    // loseBool lets the loss begin once; without it each later miss would slide the HUD away and
    // schedule Lose again.
    if (life > 0 || loseBool) return;
    loseBool = true;
    slideHud(false);
    tweens().delayedCall(
        kLoseAfter, [this] { Lose(); }, weak_from_this());
}

void Minigame::ShowDamageText(float tx, float ty) {
    if (life == 0) return;
    auto holder = std::make_shared<Container>();
    holder->touchable = false;
    // A ty of 0 stands for the bottom of the screen. The text sits 72 above the given point: 300
    // gives 228.
    const float cx = tx, cy = (ty == 0 ? float(Game::GAME_HEIGHT) : ty) - 72;
    auto t = std::make_shared<TextField>(100, 64, "-1", "rustler", 60, 0xFFFFFF);
    t->setAlign(platform::HAlign::Center, platform::VAlign::Center);
    t->setAutoScale(true);
    t->pivotX = 50;
    t->pivotY = 32;
    t->x = cx;
    t->y = cy;
    t->scaleX = t->scaleY = 3;
    holder->addChild(t);
    // Without the heart movie the "-1" is shown alone.
    if (auto heart = gameMovie("life_")) {
        heart->scaleX = heart->scaleY = 0.45f;
        heart->x = cx - 75;
        heart->y = cy - 15;
        heart->playOnce();
        holder->addChild(heart);
    }
    addChild(holder);
    Tweener& tw = tweens();
    tw.to(t, 0.4, TweenVars{.to = {{TweenProp::Scale, 1}}, .ease = Ease::QuintOut});
    // The shrink ends at 0.4 s, so the text rests for a tenth of a second before the holder is
    // removed.
    tw.delayedCall(
        0.5, [holder] { removeAndDispose(holder); }, weak_from_this());
}

void Minigame::BoomDisplay() {
    // The backdrop must exist whenever this is called; the two layers are tested because ShowStat
    // drops them.
    jolt(bg_);
    if (gameShot_) jolt(gameShot_);
    if (gameBottle_) jolt(gameBottle_);
}

// Shakes one layer for 0.15 s. From a rest at -10 it jumps to 0, returns to -10 by 0.05 s, is set
// to -5 and settles at -10 again. The targets are fixed positions, not offsets, so repeated jolts
// do not make the layer drift.
void Minigame::jolt(const std::shared_ptr<DisplayObject>& layer) {
    Tweener& tw = tweens();
    const bool picture = layer == bg_;
    layer->y += 10;
    tw.to(layer, 0.05, TweenVars{.to = {{TweenProp::Y, -10}}, .ease = picture ? Ease::Linear : kDefaultEase});
    std::weak_ptr<DisplayObject> w = layer;
    tw.delayedCall(
        0.05,
        [w] {
            if (auto l = w.lock()) l->y = -5;
        },
        layer);
    tw.to(layer, 0.05, TweenVars{.to = {{TweenProp::Y, -10}}, .ease = Ease::Linear, .delay = 0.1});
}

void Minigame::Lose() {
    // The round must end held, even when the options overlay holds it already.
    if (!pause) Pause();
    // From here MakeBottles refuses to launch.
    gamePlay = false;
    Game::playSound("stopBg");
    Game::inst->doAds("showInterstitial", "ShowStatAfterAds");
}

}  // namespace bw
