// The bar along the top of the saloon, the shop and the trophy gallery: a back or title button at the
// top left, the record or achievements button and the options button at the top right, and the gold,
// gem and ring counters in the middle, which lead to the shop's video offer and the ring character's
// news. Positions are stage points; the counter group lays itself out in its own units at scale 0.8.
#pragma once

#include <memory>

#include "engine/container.h"
#include "engine/text_field.h"
#include "movie/movie.h"

namespace bw {

class MainPanel : public Container {
public:
    // The newest panel, or null once it is gone.
    static MainPanel* inst;

    // Built for the screen `Game::window` names now; `showBtns` false hides back and options (the
    // shop laid over a run).
    explicit MainPanel(bool showBtns = true);
    ~MainPanel() override;

    // Rewrites the three counters from the player's record and lays them out again.
    void RenewDistAndText();

private:
    MoviePtr button(const std::string& symbol, const std::string& displayName, float x, float y);
    void on_currency();
    void on_options();

    MoviePtr back_, title_, record_, achiv_, options_;
    std::shared_ptr<Container> centrSp_;
    MoviePtr addGold_, addGem_, addRing_;
    std::shared_ptr<TextField> goldTxt_, gemTxt_, ringTxt_;
    std::string window_;
};

}  // namespace bw
