// The end panel after the loss: the pay-out, the count-up, the record, the leaderboard and the "new"
// badge; and the replay, which leads back to the intro without the barman.
#include <array>

#include "data/capped_count.h"
#include "engine/stage.h"
#include "engine/text_field.h"
#include "engine/tweener.h"
#include "minigame/minigame.h"
#include "minigame/minigame_parts.h"
#include "movie/movie.h"
#include "shell/game.h"
#include "shell/main.h"

namespace bw {

using namespace minigame;

namespace {

// Accepts null, which CheckNewBtn relies on when the button carries no badge to take away.
void removeAndDispose(const DisplayPtr& piece) {
    if (!piece) return;
    piece->removeFromParent();
    piece->dispose();
}

// ShowStat lifts both buttons and their backs by this much and showStatAnimation drops them by the
// same amount, so they land where the library movie placed them.
constexpr float kButtonsDrop = 155;

}  // namespace

// Needs a round's game_ and no open panel. ShowStat drops the first and on_replay_bt the second,
// so the next round can open a panel of its own.
void Minigame::ShowStatAfterAds() {
    if (lose_ || !game_) return;  // one panel a round
    lose_ = Game::_minigamemovieCreator->createMovie("minigame_end_mc");
    lose_->x = Game::GAME_WIDTH / 2.f;
    lose_->y = float(Main::inst->movedY / 2);
    addChild(lose_);
    Game::playSound("se_noammo");
    // The callback holds the game weakly, so a game destroyed while the opening plays is not kept
    // alive or called.
    std::weak_ptr<Minigame> self = sharedAs<Minigame>();
    lose_->playLabelToFunc("start", "end", [self](const MovieCallbackArg&) {
        if (auto s = self.lock()) s->ShowStat();
    });
}

void Minigame::ShowStat() {
    // The listener goes before the layers do: a shot reaches into gameBottle_, gameShot_ and
    // reloadTxt_ without testing them, and all three are dropped below.
    Main::inst->stage().removeEventListener(touchListener_);
    touchListener_ = 0;
    removeAndDispose(game_);
    removeAndDispose(gameBottle_);
    removeAndDispose(gameShot_);
    game_.reset();
    gameBottle_.reset();
    gameShot_.reset();
    scoreTxt_.reset();
    reloadTxt_.reset();

    lose_->playChildrenOnly();
    auto stat = child<Movie>(*lose_, "statistic");
    child<Movie>(*stat, "revolver")->goTo(0).playOnce();
    child(*stat, "continue_bt")->visible = false;
    auto menuBt = child<Movie>(*stat, "menu_bt");
    auto replayBt = child<Movie>(*stat, "replay_bt");
    wire(menuBt, &Minigame::on_menu_bt);
    wire(replayBt, &Minigame::on_replay_bt);
    menuBt->visible = replayBt->visible = false;
    wire(child<Movie>(*stat, "record_bt"), &Minigame::on_record_bt);

    loseTxt_ = std::make_shared<TextField>(90, 46, "", "white_font_4", 38, 0xFFFFFF);
    loseTxt_->name = "txt";
    loseTxt_->pivotX = 45;
    loseTxt_->pivotY = 23;
    loseTxt_->setAlign(platform::HAlign::Center, platform::VAlign::Center);
    loseTxt_->setAutoScale(true);
    loseTxt_->touchable = false;
    loseTxt_->x = -55;
    loseTxt_->y = 320;
    loseTxt_->visible = false;
    lose_->addChild(loseTxt_);

    Game& game = *Game::inst;
    game.submitScore("minigame", score);
    HeroObject& hero = Game::_data->heroObject;
    addCapped(hero.gold, score);
    // The pay-out and a new best are kept the moment they are earned, whatever the player does next.
    newRecord_ = score > hero.records.minigame;
    if (newRecord_) hero.records.minigame = score;
    game.writeSO();

    auto coins = child<Movie>(*stat, "icon_coins");
    coins->visible = false;
    // The steam is optional, so it is looked up without child(), which would throw when it is
    // absent.
    if (auto steam = std::dynamic_pointer_cast<Movie>(coins->getChildByName("steam"))) steam->goTo(0).stop();
    child(*stat, "icon_coins_tab")->visible = false;
    for (const char* b : {"menu_bt", "replay_bt", "bg_menu_bt", "bg_replay_bt"}) {
        DisplayPtr c = child(*stat, b);
        // The drop is measured from here: a button drawn at y 400 waits unseen at 245 until
        // showStatAnimation brings it back to 400.
        c->y -= kButtonsDrop;
        c->alpha = 0;
    }
    Tweener& tw = tweens();
    // The tab starts at 0.25 s and its tween takes 0.2 s, so it settles at 0.45 s, just as
    // showStatAnimation begins.
    tw.delayedCall(
        0.25, [this] { tabAnim(); }, weak_from_this());
    tw.delayedCall(
        0.45, [this] { showStatAnimation(); }, weak_from_this());
    CheckNewBtn(menuBt);
}

void Minigame::tabAnim() {
    Game::playSound("tip");
    auto stat = child<Movie>(*lose_, "statistic");
    DisplayPtr tab = child(*stat, "icon_coins_tab");
    tab->visible = true;
    // The last child is drawn on top. The coins are raised the same way later and so end up over
    // the tab.
    stat->setChildIndex(tab.get(), stat->numChildren() - 1);
    tab->scaleX = tab->scaleY = 1.75f;
    tweens().to(tab, 0.2, TweenVars{.to = {{TweenProp::Scale, 1}}, .ease = Ease::BackOut});
}

void Minigame::showStatAnimation() {
    Tweener& tw = tweens();
    Game::playSound("slide");
    auto stat = child<Movie>(*lose_, "statistic");
    DisplayPtr coins = child(*stat, "icon_coins");
    coins->visible = true;
    stat->setChildIndex(coins.get(), stat->numChildren() - 1);
    coins->scaleX = coins->scaleY = 1.75f;
    tw.to(coins, 0.35, TweenVars{.to = {{TweenProp::Scale, 1}}, .ease = Ease::BackIn});

    loseTxt_->visible = true;
    loseTxt_->scaleX = loseTxt_->scaleY = 1.75f;
    // The resting place is kept before the shift: the text goes from 320 to 338 and rises back to
    // 320 as it shrinks to full size.
    const float txtY = loseTxt_->y;
    loseTxt_->y += 18;
    tw.to(loseTxt_, 0.35,
          TweenVars{.to = {{TweenProp::Scale, 1}, {TweenProp::Y, txtY}}, .ease = Ease::BackIn});

    struct Pair {
        const char* button;
        const char* back;
        double delay;
    };
    // A button and its back share one delay so that they fall as one piece. The menu pair starts
    // last and lands 0.3 + 0.76 = 1.06 s after this call.
    for (const Pair& p : {Pair{"replay_bt", "bg_replay_bt", 0.15}, Pair{"menu_bt", "bg_menu_bt", 0.3}}) {
        for (const char* part : {p.button, p.back}) {
            DisplayPtr c = child(*stat, part);
            c->visible = true;
            tw.to(c, 0.76,
                  TweenVars{.to = {{TweenProp::Alpha, 1}, {TweenProp::Y, c->y + kButtonsDrop}},
                            .ease = Ease::BounceOut,
                            .delay = p.delay});
        }
    }
    // Only the display counts up, cut to whole numbers on the way. The gold was already added in
    // ShowStat, so leaving in the middle of the count loses nothing.
    tw.tweenValue(weak_from_this(), 0, float(score), 1, kDefaultEase, [this](float v) {
        tmpscore = int(v);
        txtUpdate(std::to_string(tmpscore));
    });
    if (newRecord_)
        tw.delayedCall(
            0.55, [this] { doRecordAnim(); }, weak_from_this());
}

// Placed relative to the score text, whose 0.35 s tween is over when this runs at 0.55 s. From its
// resting place of (-55, 320) the mark lands at (19, 193).
void Minigame::doRecordAnim() {
    auto mark = Game::_minigamemovieCreator->createMovie("record_mc");
    mark->name = "record_mc";
    mark->touchable = false;
    mark->x = loseTxt_->x + 74;
    mark->y = loseTxt_->y - 127;
    lose_->addChild(mark);
    mark->playOnce();
    Game::playSound("rico");
}

void Minigame::txtUpdate(const std::string& text) {
    if (loseTxt_) loseTxt_->setText(text);
}

// Brings the badge in line with somethingNew() and may be called repeatedly: an existing badge is
// kept, not doubled, and a library without the symbol leaves the button bare.
void Minigame::CheckNewBtn(const std::shared_ptr<Movie>& btn) {
    DisplayPtr badge = btn->getChildByName("new_mc");
    if (!Game::_data->somethingNew()) {
        removeAndDispose(badge);
        return;
    }
    if (badge) return;
    auto m = gameMovie("new_one");
    if (!m) return;
    m->name = "new_mc";
    m->touchable = false;
    m->x = 110;
    m->y = 30;
    btn->addChild(m);
}

void Minigame::on_menu_bt() {
    Game::playSound("click");
    Game::inst->SwitchWindow("minigame", "menu");
}

void Minigame::on_replay_bt() {
    // Must come first: pending calls such as showStatAnimation and doRecordAnim use lose_ and
    // loseTxt_ untested, and both are emptied below.
    tweens().killAll();
    // Lose ends the round held, so the hold is lifted here along with the counters that StartGame
    // does not set itself.
    pause = false;
    gemsDropped = 0;
    score = 0;
    oboima = kClip;
    life = kLives;
    countObj = 0;
    countLocal = 0;
    loseBool = false;
    newRecord_ = false;
    removeAndDispose(lose_);
    lose_.reset();
    loseTxt_.reset();
    IniMenu(true);
}

void Minigame::on_record_bt() { Game::inst->showLeaderboard("minigame"); }

}  // namespace bw
