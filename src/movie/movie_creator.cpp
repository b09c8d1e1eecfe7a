/*
 * Ties a new library movie to the clock through two stage listeners, which hold it weakly because
 * a shared pointer in its own listeners would keep it alive.
 */
#include "movie/movie_creator.h"

namespace bw {

MovieCreator::MovieCreator(std::shared_ptr<AnimationLibrary> library, Juggler& juggler)
    : library_(std::move(library)), juggler_(juggler) {}

std::shared_ptr<Movie> MovieCreator::createMovie(const std::string& name) const {
    std::shared_ptr<Movie> movie = library_->createMovie(name);
    std::weak_ptr<Movie> weak = movie;
    Juggler* clock = &juggler_;
    // The listener's id is known only after registration, so the listener reads it through this
    // shared number.
    auto firstAdd = std::make_shared<int>(0);
    *firstAdd = movie->addEventListener(EventType::AddedToStage, [weak, clock, firstAdd](Event&) {
        if (auto m = weak.lock()) {
            m->removeEventListener(*firstAdd);
            clock->add(m);
        }
    });
    movie->addEventListener(EventType::RemovedFromStage, [weak, clock](Event&) {
        if (auto m = weak.lock()) clock->remove(m.get());
    });
    return movie;
}

}  // namespace bw
