/*
 * Rolls what a kill leaves, makes it hop and turns a tap on it into gold, gems, rings, health or
 * bullets. DeathEffect decides by chance and calls the Make methods; coins, gems, rings and health
 * go through appear, which lists a holder movie in one of the world's arrays and tweens the child
 * inside it. A click method works on that child: touch goes off first, then the hop is killed and
 * the reward given, with the gold, gem and ring counters raised 0.25 seconds later. The ring
 * countdown lives in w.ringSpawnChance, lowered by DeathEffect and set again by MakeRing.
 */
#include "run/loot.h"
#include "data/task_progress.h"

#include <cmath>

#include "actors/actor_clock.h"
#include "engine/text_field.h"
#include "run/effects.h"
#include "run/ui/text_styles.h"
#include "run/ui/ui.h"
#include "run/world.h"
#include "shell/game.h"
#include "shell/main.h"

namespace bw {

namespace {
// Halves go up for negative values too: 2.5 gives 3 and -2.5 gives -2.
int roundHalfUp(double v) { return int(std::floor(v + 0.5)); }

// The hop of loot: one, two or three hops, each lower than the one before, then a slide to 2.5a.
std::vector<Point> hopPath(int a) {
    // Points come in pairs, the top of a hop and its landing, with negative y upwards. For a = 150
    // they are (75, -93.75), (150, 0), (187.5, -25), (225, 0), and the slide ends at (375, 0). The
    // limits are strict: 100 still makes one hop and 200 makes two.
    float f = float(a);
    std::vector<Point> p = {{f / 2, -f / 1.6f}, {f, 0}};
    if (a > 100) {
        p.push_back({1.25f * f, -f / 6});
        p.push_back({1.5f * f, 0});
    }
    if (a > 200) {
        p.push_back({1.625f * f, -f / 12});
        p.push_back({1.75f * f, 0});
    }
    p.push_back({2.5f * f, 0});
    return p;
}

struct BonusRow {
    BoxContent type;
    // The frame of the b_weapon movie shown for this content.
    int frame;
    // Bullets given. The 0 in the Health row is not used, as MakeBonusWeapon rolls that amount.
    int amount;
    // Played on pickup; null for Health, whose sound ClickBonusWeapon plays itself.
    const char* sound;
};
constexpr BonusRow kBonus[] = {
    {BoxContent::Revolver, 0, 16, "revolver_ready"},
    {BoxContent::Shootgun, 1, 12, "shotgun_ready"},
    {BoxContent::Machingun, 2, 50, "machinegun_ready"},
    {BoxContent::Bazooka, 3, 5, "gun_ready"},
    {BoxContent::Chickengun, 4, 4, "c_loud"},
    {BoxContent::Sniper, 5, 3, "gun_ready"},
    {BoxContent::Health, 6, 0, nullptr},
};

// What a bonus icon holds, kept in its scratch object.
struct BonusPickup {
    BoxContent type;
    // Bullets for a weapon, health points for Health.
    int quan;
};
}  // namespace

void LootDrops::AddEffects(int tx, int ty, DebrisKind type) {
    // With rnd() from 0 to below 1, the third argument is 4 to 7.
    auto fx = std::make_shared<Effects>(tx, ty, int(std::floor(rnd() * 4 + 4)), type);
    w.effectSp->addChild(fx);
    fx->start();
}

void LootDrops::DeathEffect(int tx, int ty, DebrisKind type, bool bulletBool) {
    if (type != DebrisKind::No)
        AddEffects(tx, ty, type);
    else
        Game::playSound("blood");
    // Without bulletBool the kill gives debris or the blood sound only: no loot, and the ring
    // countdown stands still.
    if (!bulletBool) return;
    Data& data = *Game::_data;
    // Until the secondHand flag is set, each such kill drops a coin for certain, on top of the
    // rolls below.
    if (!data.tutorial.secondHand) MakeCoin(tx, ty);
    // -1 means the countdown is off. When it steps from 1 to 0 the ring falls, and MakeRing at
    // once sets the next count, or -1 at the cap.
    if (w.ringSpawnChance > -1) {
        w.ringSpawnChance -= 1;
        if (w.ringSpawnChance == 0) MakeRing(tx, ty);
    }
    // One kill in five gets here. Over all kills that makes about 1.8% for a gem, 11.8% for coins
    // and, rolled separately, 6.8% for health.
    if (rnd() > 0.8) {
        if (rnd() > 0.91)
            MakeGem(tx, ty);
        else if (rnd() > 0.35)
            MakeCoin(tx, ty);
        if (rnd() > 0.66) MakeHealth(tx, ty);
    }
    Hero& h = *w.hero;
    // A hero below 35% of full health has a further 6% chance, so two packs can fall from one
    // kill.
    if (h.hp < h.hpMax * 0.35 && rnd() > 0.94) MakeHealth(tx, ty);
}

void LootDrops::appear(const std::shared_ptr<Movie>& holder, const char* child, int tx, int ty,
                       std::vector<std::shared_ptr<Movie>>& list) {
    holder->x = float(tx);
    // The random lift never puts loot above roadY: with roadY 300 and ty 320 the base is 350 and
    // the result lies between 300 and 350.
    holder->y = float(std::max(ty, w.roadY + 50) - rnd() * 50);
    holder->alpha = 1;
    w.enemySp->addChild(holder);
    list.push_back(holder);
    w.enemies.SwapDepth();
    auto target = std::dynamic_pointer_cast<Container>(holder->getChildByName(child));
    // Without the named child the holder is still listed and drawn; it just does not hop.
    if (!target) return;
    // A pooled coin comes back as its last pickup left it, moved to the counter, faded and
    // untouchable, so its whole state is set again here.
    target->x = 0;
    target->y = 0;
    target->alpha = 1;
    target->setRotation(0);
    target->touchable = true;
    target->touchGroup = true;
    target->name = child;
    // Hop length from 50 to 249. The duration grows with it: 150 gives 2.5 seconds for a path 375
    // wide, so long and short hops share the same average pace.
    int a = 50 + int(std::floor(rnd() * 200));
    // Five degrees for each unit of a, in radians: 150 turns the loot by 750 degrees.
    float spin = 5.f * a * 3.14159265f / 180;
    runTweens().to(target, 2.5 * a / 150,
                   {.to = {{TweenProp::Rotation, spin}},
                    .ease = Ease::QuintOut,
                    .curve = hopPath(a),
                    .onComplete = [this] { w.enemies.SwapDepth(); }});
}

void LootDrops::MakeCoin(int tx, int ty, int coinsNumber) {
    // -1 asks for a random number, two coins in 15% of cases and otherwise one. A given 0 makes
    // none.
    int n = coinsNumber == -1 ? (rnd() > 0.85 ? 2 : 1) : coinsNumber;
    for (int i = 0; i < n; ++i) {
        auto coin = w.coinPool->getSprite();
        // Tweens from the coin's earlier use may still run on the holder or the child and would
        // pull against the new hop.
        runTweens().killTweensOf(coin.get());
        if (auto child = coin->getChildByName("coin")) runTweens().killTweensOf(child.get());
        appear(coin, "coin", tx, ty, w.coinArr);
    }
}

void LootDrops::MakeGem(int tx, int ty) { appear(gameMovie("gem_mc"), "gem", tx, ty, w.gemArr); }

void LootDrops::MakeHealth(int tx, int ty) { appear(gameMovie("healthmc"), "health", tx, ty, w.healthArr); }

void LootDrops::MakeRing(int tx, int ty) {
    Data& data = *Game::_data;
    int r = data.heroObject.ring;
    int price = data.ringCap();
    // At the cap no ring falls and the countdown is switched off.
    if (r >= price) {
        w.ringSpawnChance = -1;
        return;
    }
    // The next count grows with the rings owned: 15 with none, 60 to 68 with three, 105 to 117
    // with ten. It starts when the ring falls, whether or not it is picked up.
    w.ringSpawnChance =
        r < 5 ? (r + 1) * 15 + int(std::floor(rnd() * r * 3)) : 105 + int(std::floor(rnd() * r * 1.3));
    appear(gameMovie("ring_mc"), "ring", tx, ty, w.ringArr);
}

void LootDrops::MakeBonusWeapon(int tx, int ty, BoxContent type) {
    const BonusRow* row = nullptr;
    for (const BonusRow& b : kBonus)
        if (b.type == type) row = &b;
    // Content without a row in kBonus leaves nothing on the road.
    if (!row) return;
    auto icon = gameMovie("b_weapon");
    icon->goTo(row->frame).stop();
    // Health is worth 60 to 159 points, rolled now so that the label and the pickup agree.
    int amount = type == BoxContent::Health ? 60 + int(std::floor(rnd() * 100)) : row->amount;
    // ClickBonusWeapon casts this back to BonusPickup, so the stored type has to stay the same.
    icon->tmpObj = BonusPickup{type, amount};
    auto txt = styledText(40, 35, std::to_string(amount), styles::bullet());
    txt->x = -5;
    txt->y = -5;
    icon->addChild(txt);
    icon->name = "weap_icon";
    icon->touchGroup = true;
    icon->x = float(tx);
    icon->y = float(ty);
    w.enemySp->addChild(icon);
    w.weapArr.push_back(icon);
    w.enemies.SwapDepth();
}

void LootDrops::flyToIcon(DisplayObject& target, const DisplayObject* icon) {
    // The target point when the counter has no icon.
    Point to{40, 40};
    if (icon) {
        Rect b = icon->getBounds(nullptr);
        to = {b.x + b.width / 2 + 20, b.y + b.height / 2};
    }
    auto* holder = target.parent();
    // The tween moves the target inside its parent, so the point is turned into the parent's
    // coordinates.
    Point local = holder ? holder->globalToLocal(to) : to;
    // Alpha runs on to -0.5, so the loot is already invisible after two thirds of the fade, before
    // the tween ends.
    runTweens().to(target.shared_from_this(), 1,
                   {.to = {{TweenProp::X, local.x}, {TweenProp::Y, local.y}, {TweenProp::Alpha, -0.5f}},
                    .ease = Ease::ExpoOut});
}

void LootDrops::ClickCoin(DisplayObject& target) {
    Game::playSound("coindrop");
    // Touch goes off before anything is paid, so a second tap during the flight does not pay
    // again.
    target.touchable = false;
    // The hop would otherwise go on moving the same x and y as the flight to the icon.
    runTweens().killTweensOf(&target);
    int p = w.waves.currentPosition;
    // The amount grows with the position: 1 or 2 at the start; at 110 the fixed part is 3 and the
    // two rolls add up to 2, giving 3 to 5.
    int amount = (rnd() > 0.5 ? 1 : 0) + roundHalfUp(1 + p / 55.0) + roundHalfUp(rnd() * p / 86.0);
    // The child's place is relative to its holder, so both are added to find where the text goes.
    Point at{target.x + (target.parent() ? target.parent()->x : 0),
             target.y + (target.parent() ? target.parent()->y : 0)};
    w.ui->AddScoresText(int(at.x), int(at.y), amount, ScoreColour::Yellow);
    flyToIcon(target, w.ui->coin.get());
    w.later(0.25, [this, amount] { w.ui->AddScores(amount); });
    // The task counts the coins at once, without waiting for the delayed counter.
    if (addTaskProgress(Game::_data->heroObject, TaskEvent::Coins, {.amount = amount}))
        w.ui->updateTaskInterface();
}

void LootDrops::ClickGem(DisplayObject& target) {
    Game::playSound("pop");
    target.touchable = false;
    runTweens().killTweensOf(&target);
    double r = rnd();
    // Three gems in 2% of cases, two in 19%, otherwise one.
    int amount = r > 0.98 ? 3 : r > 0.79 ? 2 : 1;
    // Unlike in ClickCoin, the parent is used untested: the target must still be inside its
    // holder.
    Point at{target.x + target.parent()->x, target.y + target.parent()->y};
    w.ui->AddScoresText(int(at.x), int(at.y), amount, ScoreColour::Purple);
    flyToIcon(target, w.ui->gem.get());
    w.later(0.25, [this, amount] { w.ui->AddScoresGem(amount); });
}

void LootDrops::ClickRing(DisplayObject& target) {
    Game::playSound("pop");
    target.touchable = false;
    runTweens().killTweensOf(&target);
    Point at{target.x + target.parent()->x, target.y + target.parent()->y};
    w.ui->AddScoresText(int(at.x), int(at.y), 1, ScoreColour::Purple);
    flyToIcon(target, w.ui->_ring.get());
    w.later(0.25, [this] { w.ui->AddScoresRing(1); });
}

void LootDrops::ClickHealth(DisplayObject& target) {
    Game::playSound("healing");
    target.touchable = false;
    runTweens().killTweensOf(&target);
    Hero& h = *w.hero;
    // A roll of 7 to 13 is raised by the health the hero still has: a roll of 7 heals 11 at half
    // health and 16 at full. The max keeps an hpMax of 0 from dividing by zero.
    int heal = roundHalfUp((7 + std::floor(rnd() * 7)) * (1 + 1.25 * h.hp / std::max(1, h.hpMax)));
    Point at{target.x + target.parent()->x, target.y + target.parent()->y};
    h.GetHp(heal, false, int(at.x), int(at.y));
    runTweens().to(target.shared_from_this(), 0.22,
                   {.to = {{TweenProp::Scale, 0.25f}, {TweenProp::Alpha, 0}}, .ease = Ease::BackIn});
}

void LootDrops::ClickBonusWeapon(DisplayObject& iconObj) {
    auto* icon = dynamic_cast<Movie*>(&iconObj);
    if (!icon) return;
    WeaponSelector& sel = w.ui->selector;
    if (sel.openSel) sel.CloseSelector();
    icon->touchable = false;
    // Gives null when the icon holds no BonusPickup; the tap then ends with the icon switched off
    // and nothing granted.
    auto* pickup = std::any_cast<BonusPickup>(&icon->tmpObj);
    if (!pickup) return;
    if (pickup->type == BoxContent::Health) {
        Game::playSound("healing");
        w.hero->GetHp(pickup->quan);
    } else if (auto weapon = contentWeapon(pickup->type)) {
        sel.bullets(*weapon) += pickup->quan;
        for (const BonusRow& b : kBonus)
            if (b.type == pickup->type && b.sound) Game::playSound(b.sound);
    }
    sel.RenewAllBullet();
    sel.CancelEmptyBullet();
    runTweens().to(icon->shared_from_this(), 0.3,
                   {.to = {{TweenProp::Y, icon->y - 100}, {TweenProp::Scale, 0.5f}, {TweenProp::Alpha, 0}},
                    .ease = Ease::BackIn});
}

void LootDrops::MakeArtifact() {
    // The symbol's name begins with a space, which the lookup and createMovie must both keep.
    if (!Game::_menumovieCreator ||
        !Game::_menumovieCreator->library().hasSymbol(" teleport_artefact_small")) {
        Main::inst->platform().app.debugLine("MakeArtifact: the menu library has no boss card");
        return;
    }
    auto card = Game::_menumovieCreator->createMovie(" teleport_artefact_small");
    // Stays 0 when there is no boss or its id is not in the order.
    int k = 0;
    const auto& order = Game::_data->bossOrder;
    for (std::size_t i = 0; i < order.size(); ++i)
        if (w.bossObj && order[i] == w.bossObj->id) k = int(i);
    // Three bosses in a row share a frame: position 7 shows frame 2. The min holds later positions
    // on the last frame.
    card->goTo(std::min(k / 3, card->numFrames() - 1)).playChildrenOnly();
    if (auto blik = childMovie(*card, "blik")) blik->playTo(lastFrame());
    Rect b = card->getBounds(card.get());
    // The pivot goes to the middle of the card so that it scales about its centre.
    card->pivotX = b.x + b.width / 2;
    card->pivotY = b.y + b.height / 2;
    card->x = Game::GAME_WIDTH / 2.f - 177;
    card->y = Game::GAME_HEIGHT - 155.f;
    card->scaleX = card->scaleY = 3;
    card->alpha = 0;
    card->touchable = false;
    w.addChild(card);
    // The card drops in over 0.5 seconds, hops by 25 at 0.5 and again at 1.0, rests from 1.5,
    // shrinks from 2 and is removed at 2.5. A change to one time has to be carried through the
    // delays and the timer below.
    auto& tw = runTweens();
    float y = Game::GAME_HEIGHT - 105.f;
    tw.to(card, 0.5,
          {.to = {{TweenProp::Y, y}, {TweenProp::Alpha, 1}, {TweenProp::Scale, 1}}, .ease = Ease::BackOut});
    for (double t : {0.5, 1.0}) {
        tw.to(card, 0.25, {.to = {{TweenProp::Y, y - 25}}, .ease = Ease::SineOut, .delay = t});
        tw.to(card, 0.25, {.to = {{TweenProp::Y, y}}, .ease = Ease::BackOut, .delay = t + 0.25});
    }
    tw.to(card, 0.5,
          {.to = {{TweenProp::Scale, 0.15f}, {TweenProp::Alpha, 0}}, .ease = Ease::BackIn, .delay = 2});
    std::weak_ptr<DisplayObject> wc = card;
    w.later(2.5, [wc] { World::RFP(wc.lock()); });
    Game::playSound("question");
}

}  // namespace bw
