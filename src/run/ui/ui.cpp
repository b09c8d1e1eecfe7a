/*
 * Builds the overlay of a run and keeps its bars, counters and floating texts in step with the
 * world. The world's hero must exist before init, which starts with the weapon selector; that step
 * also makes textSprite, the layer of the floating texts. Gold and gems are counted in score and
 * scoreGem and copied into the player record at each gain, while rings are counted in the record
 * itself. On the road bar, SwitchDist sets the stretch to show and RenewDist moves the hero's icon
 * along it. Floating texts are tweened, then handed to holdText, which removes them after a set
 * time.
 */
#include "run/ui/ui.h"

#include <cmath>

#include "actors/actor_clock.h"
#include "data/capped_count.h"
#include "data/task_progress.h"
#include "run/ui/text_styles.h"
#include "run/world.h"
#include "shell/game.h"
#include "shell/main.h"

namespace bw {

namespace {
constexpr float kLine = 176;     // points of the full hit-point line
constexpr float kIconWay = 290;  // points that the hero's icon crosses on the road bar
// Where a boss's portrait is fitted in the road bar's frame, in the frame's points.
constexpr Rect kFaceBox{-29, -44, 58, 72};

// The ring counter stops at this number, which is also the right half of its text.
int ringPrice() { return Game::_data->ringCap(); }
// A missing character row counts as not owned, so the ring counter is shown in that case.
bool ringOwned() {
    const CharacterRow* c = Game::_data->ReturnCharById(kRingCharacter);
    return c && c->bought;
}
}  // namespace

Ui::Ui(World& world) : w(world) { inst = this; }

Ui::~Ui() {
    // A newer Ui may already have put itself in inst, and clearing it then would unregister the
    // live one.
    if (inst == this) inst = nullptr;
}

void Ui::init() {
    selector.IniWeapons();
    IniDist();
    IniScore();
    // IniDist has just set newDist from the world's current boss distance, so this has to come
    // after it to take effect.
    newDist = World::bossdistConst;
    oldDist = 0;
}

void Ui::IniScore() {
    HeroObject& record = Game::_data->heroObject;
    lifebar = gameMovie("life_bar_mc");
    lifebar->name = "lifebar_mc";
    lifebar->goTo(0).playChildrenOnly();
    lifebar->x += float(Main::inst->iphoneX);
    lifebar->touchable = false;
    addChild(lifebar);
    hp = lifebar->getChildByName("line");
    pauseBt = Game::_movieCreator->createMovie("menu_bt_mc");
    pauseBt->x = Game::GAME_WIDTH - 100.f;
    pauseBt->y = 10;
    pauseBt->name = "pause";
    pauseBt->touchGroup = true;
    pauseBt->goTo(0).stop();
    addChild(pauseBt);
    coin = lifebar->getChildByName("icon_coin");
    // Counting goes on from the recorded balance, because AddScores writes the whole of score back
    // and not just the gain.
    score = record.gold;
    coinTxt = styledText(65, 30, std::to_string(score), styles::whiteIf());
    coinTxt->x = 151;
    coinTxt->y = 43;
    lifebar->addChild(coinTxt);
    gem = lifebar->getChildByName("icon_gem");
    scoreGem = record.gem;
    gemTxt = styledText(50, 30, std::to_string(scoreGem), styles::whiteIf());
    gemTxt->x = 50;
    gemTxt->y = 43;
    lifebar->addChild(gemTxt);
    auto ringIcon = childMovie(*lifebar, "ring_icon");
    // Once the character is owned, _ring and _ringTxt stay null, and the later ring updates test
    // for that.
    if (!ringOwned()) {
        _ring = ringIcon;
        _ringTxt = styledText(150, 30, std::to_string(record.ring) + "/" + std::to_string(ringPrice()),
                              styles::white());
        _ringTxt->x = 300;
        _ringTxt->y = 33;
        lifebar->addChild(_ringTxt);
    } else {
        if (ringIcon) {
            ringIcon->stop();
            ringIcon->visible = false;
        }
        // The tag that carries the ring counter goes with it.
        if (auto tag = lifebar->getChildByName("ring_back")) tag->visible = false;
    }
}

void Ui::IniDist() {
    distMov = gameMovie("progress_menu_mc");
    distMov->x = Game::GAME_WIDTH / 2.f - 150;
    distMov->y = float(Game::GAME_HEIGHT - 30 - Main::inst->iphoneX);
    distMov->goTo(0).playChildrenOnly();
    distMov->touchable = false;
    addChild(distMov);
    heroIcon = childMovie(*distMov, "hero");
    if (heroIcon) {
        // An exception from goTo is only logged, so a bad frame for the icon does not stop the run
        // from starting.
        try {
            heroIcon->goTo(Game::_data->heroObject.selectedChar).stop();
        } catch (const std::exception& e) {
            Main::inst->platform().app.debugLine(std::string("IniDist: ") + e.what());
        }
    }
    // These parts wait hidden: layOutDist shows the first three when a stretch calls for them, and
    // ShowAim the last.
    for (const char* n : {"end", "enemy2", "iks", "aim"})
        if (auto c = distMov->getChildByName(n)) c->visible = false;
    if (auto iks = distMov->getChildByName("iks")) iks->y += 5;
    SwitchDist();
}

// Turns one portrait of the road bar to a boss. An unknown id, or a frame that goTo rejects,
// leaves the face that was there. Past that point the old face goes first, so a boss without a
// picture in the menu library gets none, rather than the face of another boss.
void Ui::showPortrait(Movie& portrait, int bossId) {
    const BossRow* row = Game::_data->ReturnBossById(bossId);
    if (!row) return;
    try {
        portrait.goTo(std::string(row->mov)).stop();
    } catch (const std::exception& e) {
        Main::inst->platform().app.debugLine(std::string("SwitchDist: ") + e.what());
        return;
    }
    // The boss's own portrait, as the saloon's windows and the gallery show it, fitted to the frame's
    // box.
    World::RFP(portrait.getChildByName("boss_face"));
    std::string face = "portrait_" + std::string(row->mov);
    if (!Game::_menumovieCreator || !Game::_menumovieCreator->library().hasSymbol(face)) return;
    auto image = Game::_menumovieCreator->library().createImage(face);
    Rect own = image->getBounds(image.get());
    // The smaller ratio keeps the whole picture inside the box in its own proportions: 116 by 72
    // gives min(0.5, 1) = 0.5, so it is drawn 58 by 36.
    float k = std::min(kFaceBox.width / own.width, kFaceBox.height / own.height);
    image->name = "boss_face";
    image->touchable = false;
    image->scaleX = image->scaleY = k;
    // The picture is placed by its joint (pivot); its own bounds start at its top left corner.
    image->x = kFaceBox.x + kFaceBox.width / 2 - (own.x - image->pivotX + own.width / 2) * k;
    // The box's centre is at x 0, y -8. A picture with bounds from 0 to 72 and its pivot at 36 has
    // nothing to correct and gets y = -8.
    image->y = kFaceBox.y + kFaceBox.height / 2 - (own.y - image->pivotY + own.height / 2) * k;
    portrait.addChild(image);
}

// layOutDist has early returns, so the fill is renewed here, after whichever layout was chosen.
void Ui::SwitchDist(int count) {
    layOutDist(count);
    renewFill();
}

// Chooses one of three layouts: the way back, the first stretch (dist under 100) or a later
// stretch. The count matters only in the last, where a value above 10 shows "end" in place of the
// coming boss; the default of -1 keeps the boss. The clamps hold the index within 0 to 10, so
// bossOrder needs at least 11 entries.
void Ui::layOutDist(int count) {
    const auto& order = Game::_data->bossOrder;
    std::optional<int> special;
    if (w.isSpecialLevel) special = w.isSpecialLevel->boss;
    auto enemy = childMovie(*distMov, "enemy"), enemy2 = childMovie(*distMov, "enemy2");
    auto child = [&](const char* n) { return distMov->getChildByName(n); };
    if (w.runBack) {
        heroIcon->x = 285;
        heroIcon->scaleX = -1;
        if (enemy2) enemy2->visible = false;
        if (auto s = child("start")) s->visible = true;
        // The distance at the turn becomes the full scale, and RenewDist then moves the icon left
        // as dist falls. After a turn at 4000, the icon stands at 290 * 2000 / 4000 = 145 when
        // 2000 is left.
        newDist = dist;
        return;
    }
    if (dist < 100) {
        newDist = w.bossdist;
        oldDist = dist;
        if (enemy) {
            enemy->x = 320;
            showPortrait(*enemy, special ? *special : order[std::size_t(std::clamp(w.bossCount, 0, 10))]);
        }
        return;
    }
    heroIcon->x = 0;
    // Only the rest of the way to the boss counts here. With bossdist 9000 and dist 5000 the
    // stretch is 4000, and at dist 7000 the icon stands at 290 * 2000 / 4000 = 145.
    newDist = w.bossdist - dist;
    oldDist = dist;
    if (count > 10) {
        if (enemy) enemy->visible = false;
        if (auto e = child("end")) e->visible = true;
    } else if (enemy) {
        showPortrait(*enemy, order[std::size_t(std::clamp(w.bossCount, 0, 10))]);
    }
    if (enemy2) {
        showPortrait(*enemy2, special ? *special : order[std::size_t(std::clamp(w.bossCount - 1, 0, 10))]);
        enemy2->visible = true;
    }
    if (auto s = child("start")) s->visible = false;
    if (auto iks = child("iks")) iks->visible = true;
}

void Ui::RenewDist() {
    if (dist < 0 || !heroIcon) return;
    if (!w.runBack) {
        // The icon waits at the end of the bar until SwitchDist sets it back to 0. The fill needs
        // no renewal, as it was drawn full when the icon got here.
        if (heroIcon->x >= kIconWay) return;
        // The max keeps a stretch of zero or less from dividing by zero or turning the icon's way
        // round.
        heroIcon->x = std::min(kIconWay, kIconWay * float(dist - oldDist) / float(std::max(1, newDist)));
    } else {
        heroIcon->x = kIconWay * float(dist) / float(std::max(1, newDist));
    }
    renewFill();
}

void Ui::renewFill() {
    // The bar's fill is drawn as long as the hero's whole way, from its start to the boss.
    if (auto fill = distMov->getChildByName("fill"); fill && heroIcon)
        fill->scaleX = std::clamp(heroIcon->x / kIconWay, 0.f, 1.f);
}

void Ui::ShowAim() {
    if (auto a = distMov->getChildByName("aim")) a->visible = true;
}
void Ui::HideAim() {
    if (auto a = distMov->getChildByName("aim")) a->visible = false;
}

// Scales the line to the share of hit points left and marks a loss with a white piece that fades.
// From 100 of 100 down to 75, the line goes from 176 to 132 points, and a piece 44 points wide
// covers the gap from 132 on. A gain, or a line that shrinks to nothing, draws no piece.
void Ui::RenewHp() {
    auto* line = dynamic_cast<DisplayObject*>(hp.get());
    if (!line) return;
    Hero& h = *w.hero;
    int before = int(kLine * line->scaleX);
    line->scaleX = float(h.hp) / float(std::max(1, h.hpMax));
    int after = int(kLine * line->scaleX);
    if (before > after && after > 0) {
        auto quad = std::make_shared<Quad>(float(before - after), 12, 0xFFFFFF);
        quad->x = line->x + after;
        quad->y = line->y - 6;
        quad->name = "quad";
        quad->touchable = false;
        lifebar->addChild(quad);
        // The piece stays for half a second, then fades for another half. The callback holds it
        // weakly, so the tween's end does not prolong its life.
        runTweens().to(quad, 0.5,
                       {.to = {{TweenProp::Alpha, 0}},
                        .delay = 0.5,
                        .onComplete = [wq = std::weak_ptr<Quad>(quad)] { World::RFP(wq.lock()); }});
    }
}

void Ui::hideLifeBar(bool hide) {
    if (lifebar) lifebar->visible = !hide;
}

void Ui::hideRunControls(bool hide) {
    pauseBt->visible = !hide;
    selector.weaponSelector->visible = !hide;
    w.movieSp->visible = !hide;
    if (hide) distMov->visible = false;
    if (auto cut = w.getChildByName("rolik_mc")) cut->visible = !hide;
}

void Ui::AddBossHp() {
    lifeboss = gameMovie("lifeindicator_enemy");
    // The bar's own width is taken off, so with bounds that start at 0 it ends 140 points from the
    // right edge, to the left of the pause button at 100.
    lifeboss->x = Game::GAME_WIDTH - lifeboss->getBounds(lifeboss.get()).width - 140;
    lifeboss->y = 45;
    lifeboss->touchable = false;
    addChild(lifeboss);
}

void Ui::RemoveBossHp() {
    World::RFP(lifeboss);
    // With the pointer empty, a late RenewBossHp returns at once.
    lifeboss.reset();
}

void Ui::RenewBossHp(int maximum, int current) {
    if (!lifeboss) return;
    if (auto line = lifeboss->getChildByName("line"))
        line->scaleX = float(current) / float(std::max(1, maximum));
}

// Makes an icon jump to one scale and settle at another, in a quarter and three quarters of the
// time: 0.0625 s and 0.1875 s by default. The low scale must be the icon's resting size, since it
// is left there.
void Ui::ScaleMaxToMin(const DisplayPtr& object, float top, float low, double seconds) {
    if (!object) return;
    auto& tw = runTweens();
    // Gains can come faster than the pulse ends; without this, the shrinking of the last pulse
    // would work against the new growth.
    tw.killTweensOf(object.get());
    object->visible = true;
    tw.to(object, seconds / 4, {.to = {{TweenProp::Scale, top}}, .ease = Ease::ExpoOut});
    tw.to(object, seconds * 3 / 4,
          {.to = {{TweenProp::Scale, low}}, .ease = Ease::ExpoOut, .delay = seconds / 4});
}

void Ui::AddScores(int amount) {
    ScaleMaxToMin(coin, 1.5f, 1);
    addCapped(score, amount);
    Game::_data->heroObject.gold = score;
    coinTxt->setText(std::to_string(score));
}

void Ui::AddScoresGem(int amount) {
    // The gem icon rests at 0.43, so the default end scale of 1 would leave it too large.
    ScaleMaxToMin(gem, 0.8f, 0.43f);
    addCapped(scoreGem, amount);
    Game::_data->heroObject.gem = scoreGem;
    gemTxt->setText(std::to_string(scoreGem));
}

void Ui::AddScoresRing(int amount) {
    ScaleMaxToMin(_ring, 1.4f, 1);
    int& ring = Game::_data->heroObject.ring;
    // The reference changes the record directly. With a cap of 50, 49 rings and a gain of 3 give
    // 50.
    ring = std::min(cappedSum(ring, amount), ringPrice());
    if (_ringTxt) _ringTxt->setText(std::to_string(ring) + "/" + std::to_string(ringPrice()));
}

void Ui::RenewTexts() {
    gemTxt->setText(std::to_string(scoreGem));
    coinTxt->setText(std::to_string(score));
    if (_ringTxt)
        _ringTxt->setText(std::to_string(Game::_data->heroObject.ring) + "/" + std::to_string(ringPrice()));
}

// Takes up a gem balance that was changed in the record itself. Without this, the next
// AddScoresGem would write the old scoreGem back over it. Gold is not read again.
void Ui::RenewData() {
    scoreGem = Game::_data->heroObject.gem;
    RenewTexts();
    if (offer.txtourgem) offer.txtourgem->setText(std::to_string(scoreGem) + " )");
}

// Removing a child moves the rest down, so index 0 is taken until none is left.
void Ui::clearTextSprite() {
    while (textSprite->numChildren() > 0) World::RFP(textSprite->getChildAt(0));
}

// Gives a floating text to textSprite and removes it after the given seconds of the world's timer.
// The timer holds it weakly, so a text cleared earlier by clearTextSprite is not kept alive by its
// pending call.
void Ui::holdText(const DisplayPtr& holder, double seconds) {
    holder->touchable = false;
    textSprite->addChild(holder);
    std::weak_ptr<DisplayObject> wh = holder;
    w.later(seconds, [wh] { World::RFP(wh.lock()); });
}

// A positive amount is a gain, in white3 with a plus sign; zero or a loss is red. With nearHero
// the text is placed by the hero, and x and y are ignored.
void Ui::ShowDamageText(int amount, bool nearHero, int x, int y) {
    auto holder = std::make_shared<Container>();
    auto t = styledText(100, 64, amount > 0 ? "+" + std::to_string(amount) : std::to_string(amount),
                        amount > 0 ? styles::white3() : styles::red());
    t->pivotX = 50;
    t->pivotY = 32;
    Hero& h = *w.hero;
    if (nearHero) {
        // One random step shifts the text sideways either way and also down, so that quick hits do
        // not cover each other exactly.
        int r = int(std::ceil(rnd() * 20));
        t->x = h.x + 30 + (rnd() > 0.5 ? r : -r);
        t->y = h.y - 192 + r;
    } else {
        t->x = float(x - 50);
        t->y = float(y - 32);
    }
    // The heart goes with the hero's own texts and with gains anywhere; a loss shown at a given
    // point has none.
    if (nearHero || amount > 0) {
        auto heart = gameMovie("life_");
        heart->scaleX = heart->scaleY = 0.45f;
        heart->x = t->x - 75;
        heart->y = t->y - 15;
        if (amount > 0)
            heart->goTo(0).stop();
        else
            heart->playTo(lastFrame());
        holder->addChild(heart);
    }
    holder->addChild(t);
    // Larger amounts start larger: a loss of 100 starts at scale 3 + 2 = 5. The text shrinks to 1
    // in 0.4 s, tilts during the second half of that, and is removed at 0.5 s.
    float s = 3 + std::abs(amount) / 50.f;
    t->scaleX = t->scaleY = s;
    runTweens().to(t, 0.4, {.to = {{TweenProp::Scale, 1}}, .ease = Ease::QuintOut});
    runTweens().to(
        t, 0.2,
        {.to = {{TweenProp::Rotation, rnd() > 0.5 ? 0.2f : -0.2f}}, .ease = Ease::QuintOut, .delay = 0.2});
    holdText(holder, 0.5);
}

void Ui::ShowDamageEnemyText(int amount, bool critical, int x, int y) {
    // The cap of 8 is reached at 250 damage. A critical hit is multiplied after the cap, so it can
    // start at up to 12.
    float s = std::min(8.f, 3 + std::abs(amount) / 50.f);
    if (critical) s *= 1.5f;
    auto holder = std::make_shared<Container>();
    auto t = styledText(100, 64, std::to_string(amount), critical ? styles::orange() : styles::white2());
    t->pivotX = 50;
    t->pivotY = 32;
    t->x = float(x - 50);
    t->y = float(y - 32);
    t->scaleX = t->scaleY = s;
    holder->addChild(t);
    double time = critical ? 0.5 : 0.4;
    runTweens().to(t, time,
                   {.to = {{TweenProp::Scale, 1}, {TweenProp::Rotation, rnd() > 0.5 ? 0.2f : -0.2f}},
                    .ease = Ease::QuintOut});
    // The text is removed just as its tween ends, so both must use the same time.
    holdText(holder, time);
}

void Ui::AddScoresText(int x, int y, int amount, ScoreColour colour, const std::string& text) {
    // Amounts of three digits and custom texts get the double-width box, because styledText would
    // otherwise shrink them to fit 60 points.
    bool wide = amount > 99 || !text.empty();
    TextStyle style = colour == ScoreColour::Yellow   ? styles::yellow()
                      : colour == ScoreColour::Purple ? styles::purple()
                                                      : styles::white3();
    // A given text replaces the amount altogether. Otherwise zero reads "+0", and a negative
    // number brings its own sign.
    std::string content = !text.empty() ? text
                          : amount >= 0 ? "+" + std::to_string(amount)
                                        : std::to_string(amount);
    auto t = styledText(wide ? 120.f : 60.f, 50, content, style);
    t->x = float(x - 50);
    t->y = float(y - 120);
    t->scaleX = t->scaleY = 1.2f;
    double time = text.empty() ? 0.4 : 0.8;
    runTweens().to(t, time, {.to = {{TweenProp::Scale, 0.5f}, {TweenProp::Alpha, 0}}, .ease = Ease::BackIn});
    holdText(t, time);
}

void Ui::AddCustomText(int x, int y, const std::string& text) {
    auto t = styledText(200, 50, text, {Game::_font, 40, 0xFFFFFF});
    t->x = float(x - 100);
    t->y = float(y - 120);
    t->scaleX = t->scaleY = 1.2f;
    runTweens().to(t, 1, {.to = {{TweenProp::Scale, 0.5f}, {TweenProp::Alpha, 0}}, .ease = Ease::BackIn});
    holdText(t, 1);
}

// Hangs the task counter on the life bar, so hideLifeBar hides it too. updateTaskInterface finds
// the parts by the names "task_inter" and "tskTxt", so these must match there.
void Ui::addTaskInterface() {
    auto holder = std::make_shared<Container>();
    holder->name = "task_inter";
    holder->x = 8;
    holder->y = 85;
    holder->touchable = false;
    auto icon = Game::_movieCreator->library().createImage("task_ic");
    icon->scaleX = icon->scaleY = 0.5f;
    icon->x = 15;
    icon->y = 3;
    holder->addChild(icon);
    auto txt = styledText(120, 26, "", styles::white());
    txt->name = "tskTxt";
    txt->x = 43;
    txt->y = 15;
    holder->addChild(txt);
    lifebar->addChild(holder);
    // This has to be set before the update below, which does nothing while it is false.
    weCanSeeTaskInterface = true;
    updateTaskInterface();
}

void Ui::updateTaskInterface() {
    if (!weCanSeeTaskInterface) return;
    auto& task = Game::_data->heroObject.currentTask;
    if (!task) return;
    // The check comes before the lookup of the counter, so it is made even when the counter's
    // holder is not on the life bar.
    checkTaskCompleted(Game::_data->heroObject);
    auto holder = std::dynamic_pointer_cast<Container>(lifebar->getChildByName("task_inter"));
    if (!holder) return;
    if (auto txt = std::dynamic_pointer_cast<TextField>(holder->getChildByName("tskTxt")))
        txt->setText(std::to_string(task->progress) + "/" + std::to_string(task->num));
}

}  // namespace bw
