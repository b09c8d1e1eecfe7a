/*
 * Lets the player page through places_, a list of positions in bossOrder, and leaves for the game
 * with the chosen one. The constructor builds the window and binds the buttons; scrollArtifacts
 * moves current_ and has selectCurrentArt redraw the card and arrows from it. Both ways out remove
 * the window and call SwitchWindow, with a position when a card is spent and with -1 otherwise.
 */
#include "screens/artefact_window.h"

#include "data/boss_progress.h"
#include "screens/menu.h"
#include "screens/screen_kit.h"
#include "shell/button.h"
#include "shell/game.h"
#include "shell/main.h"

namespace bw {

ArtefactWindow::ArtefactWindow() {
    name = "teleport_window";
    Game::playSound("question");
    addChild(modalVeil());
    mc_ = Game::_menumovieCreator->createMovie("teleport_window_mc");
    mc_->name = "mc";
    mc_->x = float(480 + Main::inst->mX);
    mc_->y = float(320 + Main::inst->movedY / 2);
    addChild(mc_);
    places_ = cardPositions(*Game::_data);
    // Opens on the last entry. An empty list gives -1, which selectCurrentArt, scrollArtifacts and
    // useArtifactWindow each turn away before indexing.
    current_ = int(places_.size()) - 1;

    MoviePtr artefact = childMovie(mc_, "artefact");
    auto num = fitText(40, 40, "", Game::_font, 30);
    num->name = "num_txt";
    num->x = 61;
    num->y = -75;
    artefact->addChild(num);
    auto title = fitText(420, 50, Game::GetString("_teleportTitle"), Game::_font, 40);
    title->x = -210;
    title->y = -212;
    mc_->addChild(title);
    auto line = fitText(420, 40, Game::GetString("_teleportText"), Game::_font, 30);
    line->x = -210;
    line->y = 100;
    mc_->addChild(line);
    MoviePtr use = childMovie(mc_, "use_bt"), close = childMovie(mc_, "close_bt");
    for (auto& b : {use, close}) b->goTo(0).stop();
    auto useText = fitText(180, 48, Game::GetString("_use"), Game::_font, 34, 0xFFFFFF);
    useText->x = -90;
    useText->y = -26;
    use->addChild(useText);
    bindButton(use, [this] { useArtifactWindow(); });
    bindButton(close, [this] { closeArtifactWindow(); });
    bindButton(
        childMovie(mc_, "arrow_bt_left"), [this] { scrollArtifacts(-1); }, PressedLook::None);
    bindButton(
        childMovie(mc_, "arrow_bt_right"), [this] { scrollArtifacts(1); }, PressedLook::None);
    selectCurrentArt();
}

void ArtefactWindow::selectCurrentArt() {
    if (places_.empty()) return;
    const int k = places_[std::size_t(current_)];
    const BossRow* boss = Game::_data->ReturnBossById(Game::_data->bossOrder[std::size_t(k)]);
    MoviePtr artefact = childMovie(mc_, "artefact");
    for (const char* strip : {"up", "down"}) {
        MoviePtr m = childMovie(artefact, strip);
        // The same grouping by three, with the same clamp, as on the gallery's cards.
        m->goTo(std::min(k / 3, m->numFrames() - 1)).stop();
    }
    if (boss) {
        MoviePtr enemy = childMovie(artefact, "enemy");
        enemy->goTo(std::string(boss->mov)).stop();
        // A scale of 0 means the clip's own place has not been recorded yet. Later calls put it
        // back before fitting, so that one boss's fit does not build on the last one's.
        if (enemyScale_ == 0) {
            enemyX_ = enemy->x, enemyY_ = enemy->y, enemyScale_ = enemy->scaleX;
        } else {
            enemy->x = enemyX_, enemy->y = enemyY_;
            enemy->scaleX = enemy->scaleY = enemyScale_;
        }
        // The portrait stands whole inside the card's picture, the two strips of its backdrop, on its lower
        // edge.
        Rect picture = childMovie(artefact, "up")->getBounds(artefact.get());
        Rect lower = childMovie(artefact, "down")->getBounds(artefact.get());
        // Runs from the top of the upper strip to the bottom of the lower: edges at -100 and 60
        // give a height of 160.
        picture.height = lower.bottom() - picture.y;
        if (auto bust = enemy->getChildByName("portrait")) seatPortrait(*enemy, *bust, picture, *artefact);
        if (auto num = std::dynamic_pointer_cast<TextField>(artefact->getChildByName("num_txt")))
            num->setText("x" + std::to_string(boss->card));
    }
    childMovie(artefact, "blick")->goTo(0).playOnce();
    MoviePtr left = childMovie(mc_, "arrow_bt_left"), right = childMovie(mc_, "arrow_bt_right");
    const int last = int(places_.size()) - 1;
    left->visible = right->visible = last > 0;
    auto stand = [](const MoviePtr& arrow, bool active) {
        arrow->goTo(active ? 0 : 1).stop();
        arrow->touchable = active;
    };
    // At the last of three entries the left arrow is live, while the right shows frame 1 and takes
    // no touches.
    stand(left, current_ > 0);
    stand(right, current_ < last);
}

void ArtefactWindow::scrollArtifacts(int step) {
    const int next = current_ + step;
    if (next < 0 || next >= int(places_.size())) return;
    current_ = next;
    Game::playSound("click");
    selectCurrentArt();
}

void ArtefactWindow::useArtifactWindow() {
    if (places_.empty()) return closeArtifactWindow();
    const int k = places_[std::size_t(current_)];
    BossRow* boss = Game::_data->ReturnBossById(Game::_data->bossOrder[std::size_t(k)]);
    // The parent may hold the only strong pointer to this window, so what is needed later is
    // already in locals and no member is read after this.
    removeFromParent();
    if (boss && boss->card > 0) --boss->card;
    Game::inst->writeSO();
    // Passes the position after the chosen boss: k = 4 starts at 5.
    Game::inst->SwitchWindow("menu", "game", k + 1);
}

void ArtefactWindow::closeArtifactWindow() {
    removeFromParent();
    Game::inst->SwitchWindow("menu", "game", -1);
}

void Menu::showArtifactWindow() {
    // The constructor sets this name, so a second call while the window is open does nothing.
    if (getChildByName("teleport_window")) return;
    addChild(std::make_shared<ArtefactWindow>());
}

}  // namespace bw
