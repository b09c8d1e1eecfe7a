/*
 * Builds the results panel and plays it as a fixed timeline of delayed calls. start() asks for the
 * ad, whose continuation runs IniFullStat; that works out and pays the reward before anything is
 * counted on screen, so leaving early costs no coins. ShowStats then schedules the icons, numbers,
 * bonus steps and buttons, with txtTweenObj carrying the running bonus from one step to the next.
 * Records are checked along the way, and the exit buttons settle those still due. The flags
 * built_, checked_ and leaving_ keep the building, each record check and the exit from happening
 * twice.
 */
#include "run/ui/statistics.h"

#include <cmath>

#include "actors/actor_clock.h"
#include "data/capped_count.h"
#include "run/ui/text_styles.h"
#include "run/ui/ui.h"
#include "run/world.h"
#include "shell/game.h"
#include "shell/main.h"

namespace bw {

namespace {
// The position in this list is the field number used throughout: it picks the text field, the
// caption and the record.
const char* const kIcons[] = {"icon_kills", "icon_accuracy", "icon_headshot", "icon_distance", "icon_coins"};
// Halves go up, also below zero: 2.5 gives 3 and -2.5 gives -2.
int roundHalfUp(double v) { return int(std::floor(v + 0.5)); }
}  // namespace

Statistics::Statistics(std::string _window, bool _endgamestat, bool _blackQuadNeeded, bool _showReplayBtn)
    : window(std::move(_window)),
      endgamestat(_endgamestat),
      blackQuadNeeded(_blackQuadNeeded),
      showReplayBtn(_showReplayBtn) {
    inst = this;
}

Statistics::~Statistics() {
    // A newer screen may already have taken inst, and its pointer must survive the end of the
    // older one.
    if (inst == this) inst = nullptr;
}

// Kept apart from the constructor because weak_from_this() is empty until a shared pointer owns
// the object. The continuation is registered before the ad is requested, so it is in place however
// soon the answer comes.
void Statistics::start() {
    std::weak_ptr<DisplayObject> self = weak_from_this();
    Game::inst->screens().onContinuation("IniFullStat", [self] {
        if (auto s = self.lock()) static_cast<Statistics&>(*s).IniFullStat();
    });
    if (Ui::inst) {
        Ui::inst->hideLifeBar(true);
        Ui::inst->hideRunControls(true);
    }
    Game::inst->doAds("showInterstitial", "IniFullStat");
}

// The functions passed in capture a bare this, so a weak pointer to the screen goes along as their
// owner.
void Statistics::later(double seconds, std::function<void()> fn) {
    runTweens().delayedCall(seconds, std::move(fn), weak_from_this());
}

void Statistics::IniFullStat() {
    // A second continuation must not pay the coins and the kills again.
    if (built_) return;
    built_ = true;
    sp = std::make_shared<Container>();
    sp->name = "sp";
    addChild(sp);
    // With or without the veil, ShowStats comes after 0.5 s, the time the panel takes to drop in.
    // It uses mov, which is created below, so it must not be called directly from here.
    if (blackQuadNeeded) {
        auto veil = std::make_shared<Quad>(float(Game::GAME_WIDTH), float(Game::GAME_HEIGHT), 0x000000);
        veil->alpha = 0;
        sp->addChild(veil);
        runTweens().to(veil, 0.5,
                       {.to = {{TweenProp::Alpha, 0.66f}},
                        .onComplete = whileAlive<Statistics>(*this, [](Statistics& s) { s.ShowStats(); })});
    } else {
        later(0.5, [this] { ShowStats(); });
    }
    mov = Game::_movieCreator->createMovie("end_mc_minigame");
    mov->name = "mov";
    mov->x = Game::GAME_WIDTH / 2.f;
    mov->y = -float(Game::GAME_HEIGHT);
    mov->goTo(0).playChildrenOnly();
    sp->addChild(mov);
    for (auto [name, fn] : {std::pair{"menu_bt", &Statistics::on_menu_bt},
                            {"replay_bt", &Statistics::on_replay_bt},
                            {"continue_bt", &Statistics::on_continue_bt}}) {
        auto bt = childMovie(*mov, name);
        if (!bt) continue;
        bt->goTo(0).stop();
        bt->touchGroup = true;
        // The buttons stay transparent until dropButton brings them in.
        bt->alpha = 0;
        Movie* raw = bt.get();
        bt->addEventListener(EventType::Touch, [this, raw, fn = fn](Event& ev) {
            auto& e = static_cast<TouchEvent&>(ev);
            if (e.getTouch(*raw, TouchPhase::Began)) raw->goTo(1).playChildrenOnly();
            if (const Touch* t = e.getTouch(*raw, TouchPhase::Ended)) {
                raw->goTo(0).stop();
                DisplayObject* under = Main::inst->stage().objectAt(t->global);
                for (DisplayObject* o = under; o; o = o->parent())
                    if (o == raw) {
                        (this->*fn)();
                        // Returns at once, since the action may have closed this screen.
                        return;
                    }
            }
        });
    }
    if (auto m = childMovie(*mov, "menu_bt")) m->playChildrenOnly();
    for (const char* bg : {"bg_menu_bt", "bg_replay_bt"})
        if (auto b = mov->getChildByName(bg)) b->alpha = 0;
    auto replay = mov->getChildByName("replay_bt"), cont = mov->getChildByName("continue_bt"),
         bgReplay = mov->getChildByName("bg_replay_bt");
    // Replay and continue exclude each other: continue belongs to the end-game results. The test
    // below can hide both.
    if (replay) replay->visible = !endgamestat;
    if (cont) cont->visible = endgamestat;
    if (!showReplayBtn || Game::inst->wasspeciallevelnow) {
        for (auto& o : {replay, cont, bgReplay})
            if (o) o->visible = false;
    }
    runTweens().to(mov, 0.5, {.to = {{TweenProp::Y, float(Main::inst->movedY / 2)}}, .ease = Ease::BackOut});
    if (auto decor = childMovie(*mov, "decor")) decor->goTo(0).stop();
    for (const char* icon : kIcons) {
        if (auto i = childMovie(*mov, icon)) {
            i->visible = false;
            if (auto steam = childMovie(*i, "steam")) steam->goTo(0).stop();
        }
        if (auto tab = mov->getChildByName(std::string(icon) + "_tab")) tab->visible = false;
    }
    const Stat& stat = Game::stat;
    // A run without a shot counts as accuracy 0 instead of dividing by zero.
    hitsDivShots = stat.shots > 0 ? double(stat.hits) / stat.shots : 0;
    // The flag that asks for the veil also marks a run with the way back, which alone earns the
    // return bonus. A distance of 12600 gives 12.6, so 13 coins.
    if (blackQuadNeeded) {
        returnBonus_ = roundHalfUp(stat.distance / 1000.0);
        Game::inst->trackEvent("Run", "completeAndReturned", std::to_string(stat.distance));
    } else {
        returnBonus_ = 0;
        Game::inst->trackEvent("Run", "complete", std::to_string(stat.distance));
    }
    txtTweenObj = Count{};
    txtTweenObj.tmpBonus = returnBonus_;
    // The fields start hidden and empty, each 60 below its icon; ScaleIcon shows them when their
    // turn comes.
    for (int i = 0; i < 5; ++i) {
        auto f = styledText(i == 4 ? 130.f : 80.f, 40, "", {"white_font_4", 40, 0xFFFFFF});
        f->pivotX = f->width() / 2;
        f->pivotY = 20;
        f->name = "txt" + std::to_string(i);
        if (auto icon = mov->getChildByName(kIcons[i])) {
            f->x = icon->x;
            f->y = icon->y + 60;
        }
        f->visible = false;
        mov->addChild(f);
        fields[std::size_t(i)] = f;
    }
    // With a return bonus of 13, 20 kills, 30 hits in 40 shots, 2 headshots and a distance of
    // 12600, this is 13 + 15 + 6 + 4 = 38.
    bonuscoins = returnBonus_ + roundHalfUp(stat.kill * hitsDivShots) + 3 * stat.headshot +
                 roundHalfUp(stat.distance / 3000.0);
    Game::inst->submitScore("game", stat.kill);
    // While the run's interface exists the coins go through it; otherwise they are added straight
    // to the stored gold, up to the cap.
    if (Ui::inst)
        Ui::inst->AddScores(bonuscoins);
    else
        addCapped(Game::_data->heroObject.gold, bonuscoins);
    if (auto m = childMovie(*mov, "menu_bt")) CheckNewBtn(*m);
    if (CharacterRow* c = Game::_data->ReturnCharById(Game::_data->heroObject.selectedChar))
        addCapped(c->kills, stat.kill);
    // Saved only after the gold and the kills have been credited, so that both are in it.
    Game::inst->writeSO();
    Game::playSound("stopBg");
    Game::playSound("se_boss");
}

// Can be called again at any time: the badge is looked up by name, so it is added once and taken
// off when nothing is new.
void Statistics::CheckNewBtn(Movie& btn) {
    bool wanted = Game::_data->somethingNew();
    auto badge = btn.getChildByName("new_mc");
    if (wanted && !badge) {
        auto b = Game::_movieCreator->createMovie("new_one");
        b->name = "new_mc";
        b->x = 140 - 100;
        b->y = 35 - 60;
        b->touchable = false;
        btn.addChild(b);
    } else if (!wanted && badge) {
        World::RFP(badge);
    }
}

void Statistics::ShowStats() {
    if (auto decor = childMovie(*mov, "decor")) decor->playThenLoop("start", "end", "begin", "end");
    double t = 0.25;
    for (const char* icon : kIcons) {
        std::string tab = std::string(icon) + "_tab";
        later(t, [this, tab] { ScaleIcon(tab); });
        t += 0.115;
    }
    later(0.825, [this] { ScaleIcon(kIcons[4], 4); });
    later(2.225, [this] { ScaleIcon(kIcons[0], 0); });
    later(2.625, [this] { ShowBonusCoins("kills"); });
    later(3.025, [this] { ScaleIcon(kIcons[1], 1); });
    later(3.425, [this] { ShowBonusCoins("accuracy"); });
    later(3.825, [this] { ScaleIcon(kIcons[2], 2); });
    later(4.225, [this] { ShowBonusCoins("headshot"); });
    later(4.625, [this] { ScaleIcon(kIcons[3], 3); });
    later(5.025, [this] { ShowBonusCoins("distance"); });
    later(5.225, [this] { dropButton("menu_bt", "bg_menu_bt"); });
    later(5.375, [this] {
        dropButton("replay_bt", "bg_replay_bt");
        dropButton("continue_bt", nullptr);
    });
}

// Each part rests where the layout put it: it is raised by 155 and bounces back while turning
// opaque. Visibility is not touched, so a button hidden by IniFullStat stays hidden. The
// background may be null.
void Statistics::dropButton(const char* name, const char* background) {
    for (const char* n : {name, background}) {
        if (!n) continue;
        auto o = mov->getChildByName(n);
        if (!o) continue;
        float y = o->y;
        o->y = y - 155;
        runTweens().to(o, 0.76, {.to = {{TweenProp::Y, y}, {TweenProp::Alpha, 1}}, .ease = Ease::BounceOut});
    }
}

// Without a field number the name is a tab's, and the icon behind it is found by cutting the
// ending: icon_kills_tab gives icon_kills. With one, the icon lands and its field shows a caption
// first, which TextAnim replaces with the number after 0.66 s.
void Statistics::ScaleIcon(const std::string& icon, int field) {
    auto o = mov->getChildByName(icon);
    if (!o) return;
    mov->addChild(o);
    o->visible = true;
    auto& tw = runTweens();
    if (field < 0) {
        Game::playSound("tip");
        o->scaleX = o->scaleY = 1.5f;
        tw.to(o, 0.2, {.to = {{TweenProp::Scale, 1}}, .ease = Ease::BackOut});
        showFaintIcon(icon.substr(0, icon.size() - std::string_view("_tab").size()));
        return;
    }
    Game::playSound("slide");
    o->alpha = 1;
    o->scaleX = o->scaleY = 2;
    // Held weakly, because the tween may finish after the icon is gone.
    std::weak_ptr<DisplayObject> wo = o;
    tw.to(o, 0.35, {.to = {{TweenProp::Scale, 1}}, .ease = Ease::BackIn, .onComplete = [wo] {
                        if (auto i = std::dynamic_pointer_cast<Movie>(wo.lock()))
                            if (auto steam = childMovie(*i, "steam")) {
                                steam->goTo(0);
                                steam->playTo(lastFrame());
                            }
                    }});
    auto f = fields[std::size_t(field)];
    f->setFont(Game::_fontWeaponsName);
    f->setText(Game::GetString("_stat_txt" + std::to_string(field)));
    mov->addChild(f);
    f->visible = true;
    // The field's place is kept as the target before it is moved 25 down. checkForRecord sets its
    // mark by this position, 1.2 s in, when the 0.35 s tween is over.
    float y = f->y;
    f->scaleX = f->scaleY = 2;
    f->y = y + 25;
    tw.to(f, 0.35, {.to = {{TweenProp::Scale, 1}, {TweenProp::Y, y}}, .ease = Ease::BackIn});
    later(0.66, [this, field] { TextAnim(field); });
    later(1.2, [this, field] { checkForRecord(field); });
}

void Statistics::showFaintIcon(const std::string& icon) {
    auto o = mov->getChildByName(icon);
    // An icon already on show has had its turn and must not be faded again.
    if (!o || o->visible) return;
    o->alpha = 0.3f;
    o->visible = true;
    mov->addChild(o);
}

void Statistics::txtUpdate(int field) {
    double v = field == 4 ? txtTweenObj.tmpBonus : txtTweenObj.txt[std::size_t(field)];
    int r = roundHalfUp(v);
    std::string s;
    switch (field) {
        case 1: s = std::to_string(r) + "%"; break;
        case 3: s = std::to_string(r) + "m"; break;
        case 4: s = "+" + std::to_string(r); break;
        default: s = std::to_string(r); break;
    }
    fields[std::size_t(field)]->setText(s);
}

// Turns the caption into a number that counts up from zero; the coins' field counts to the return
// bonus alone, and ShowBonusCoins adds the rest.
void Statistics::TextAnim(int field) {
    auto f = fields[std::size_t(field)];
    f->scaleX = f->scaleY = 0.5f;
    runTweens().to(f, 0.22, {.to = {{TweenProp::Scale, 1}}, .ease = Ease::BackOut});
    f->setFont("white_font_4");
    f->setText("");
    const Stat& stat = Game::stat;
    std::weak_ptr<const void> owner = weak_from_this();
    if (field == 4) {
        double from = 0;
        runTweens().tweenValue(owner, float(from), float(txtTweenObj.tmpBonus), 0.8, kDefaultEase,
                               [this](float v) { fields[4]->setText("+" + std::to_string(roundHalfUp(v))); });
        return;
    }
    // Metres are cut, not rounded: a distance of 12690 shows 126m.
    double target = field == 0   ? stat.kill
                    : field == 1 ? roundHalfUp(hitsDivShots * 100)
                    : field == 2 ? stat.headshot
                                 : std::floor(stat.distance / 100.0);
    runTweens().tweenValue(owner, 0, float(target), 1, kDefaultEase, [this, field](float v) {
        txtTweenObj.txt[std::size_t(field)] = v;
        txtUpdate(field);
    });
}

// For the run worked out in IniFullStat the counter goes 13, 33, 25, 31 and 38. Accuracy scales
// everything gathered so far, the return bonus included, so the last step goes straight to
// bonuscoins, and the screen ends on the sum that was paid.
void Statistics::ShowBonusCoins(const std::string& step) {
    const Stat& stat = Game::stat;
    double from = txtTweenObj.tmpBonus;
    double to = from;
    double time = 0.4;
    if (step == "kills")
        to = from + stat.kill;
    else if (step == "accuracy")
        to = roundHalfUp(from * hitsDivShots);
    else if (step == "headshot")
        to = from + 3 * stat.headshot;
    else {
        to = bonuscoins;
        time = 1;
    }
    // Set to the goal at once, not as the text counts, so the next step starts from the full
    // value.
    txtTweenObj.tmpBonus = to;
    runTweens().tweenValue(weak_from_this(), float(from), float(to), time, kDefaultEase,
                           [this](float v) { fields[4]->setText("+" + std::to_string(roundHalfUp(v))); });
}

// Called by the timeline and by settleRecords; checked_ lets each field through once. Accuracy and
// coins keep no record, and an equal result is no new one. The distance is stored in raw units,
// not in the metres shown.
void Statistics::checkForRecord(int field) {
    if (checked_[std::size_t(field)]) return;
    checked_[std::size_t(field)] = true;
    Records& rec = Game::_data->heroObject.records;
    const Stat& stat = Game::stat;
    int* record = field == 0   ? &rec.kills
                  : field == 2 ? &rec.headshots
                  : field == 3 ? &rec.distance
                               : nullptr;
    int value = field == 0 ? stat.kill : field == 2 ? stat.headshot : stat.distance;
    if (!record || value <= *record) return;
    *record = std::min(value, kCountCap);
    // When the player is leaving, the record is kept but no mark is drawn and no sound played.
    if (leaving_ || !mov) return;
    auto mark = Game::_movieCreator->createMovie("record_mc");
    auto f = fields[std::size_t(field)];
    // Drawn wider than a cell: shrunk, so that marks of neighbouring cells do not cover each other.
    mark->scaleX = mark->scaleY = 0.75f;
    mark->x = f->x;
    mark->y = f->y - 40;
    mark->touchable = false;
    mark->playTo(lastFrame());
    mov->addChild(mark);
    Game::playSound("checkpointcount");
    Game::playSound("rico");
}

// The buttons start to drop at 5.225 s, but the distance is checked only at 4.625 + 1.2 = 5.825 s,
// so a quick tap would otherwise lose that record.
void Statistics::settleRecords() {
    for (int f : {0, 2, 3}) checkForRecord(f);
}

// The three exits share one order: leaving_ first, which blocks a second tap and silences the
// record marks, then the records, and the window switch after that, since it may end this screen.
void Statistics::on_menu_bt() {
    if (leaving_) return;
    leaving_ = true;
    settleRecords();
    if (window == "game") Game::inst->SwitchWindow("game", "");
    Game::inst->SwitchWindow("stat", "menu");
}

void Statistics::on_replay_bt() {
    if (leaving_) return;
    leaving_ = true;
    settleRecords();
    if (window == "game") Game::inst->SwitchWindow("game", "");
    Game::inst->SwitchWindow("stat", "game", -1);
}

// Unlike the other two exits this one leaves the game window alone, whatever window holds, because
// the same run goes on.
void Statistics::on_continue_bt() {
    if (leaving_) return;
    leaving_ = true;
    settleRecords();
    Game::inst->SwitchWindow("stat", "");
    if (World::inst) World::inst->ending.playEndless();
}

void Statistics::dispose() {
    // Shuts the exit buttons and keeps a late record check from adding a mark to a disposed panel.
    leaving_ = true;
    Container::dispose();
}

}  // namespace bw
