// The boss-card window of the saloon's street door: the player picks one of the road bosses whose
// cards he holds and spends a card to start a run just past that boss; closing it starts a normal run.
#pragma once

#include <vector>

#include "engine/container.h"
#include "movie/movie.h"

namespace bw {

class ArtefactWindow : public Container {
public:
    ArtefactWindow();

private:
    void selectCurrentArt();
    void scrollArtifacts(int step);
    void useArtifactWindow();
    void closeArtifactWindow();

    MoviePtr mc_;
    // Where the card shows a boss's portrait before it is fitted to the card's picture.
    float enemyX_ = 0, enemyY_ = 0, enemyScale_ = 0;
    std::vector<int> places_;
    int current_ = 0;
};

}  // namespace bw
