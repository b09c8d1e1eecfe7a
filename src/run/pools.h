// Pools of the run's short-lived display items (bullets, coins, footprints, road trash, gore, the green
// splash): taken and given back instead of made and dropped. Last given back, first taken; an empty
// pool grows by its growth value and writes a debug line per new item. Items come back as their last
// user left them: each user resets what it relies on.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/image.h"
#include "movie/movie.h"

namespace bw {

template <class Item>
class ItemPool {
public:
    using Make = std::function<std::shared_ptr<Item>()>;
    // `announce` gives the debug line for one grown item.
    ItemPool(std::uint32_t maxSize, std::uint32_t growth, Make make, std::function<std::string()> announce)
        : MAX_VALUE(maxSize),
          GROWTH_VALUE(growth),
          counter(maxSize),
          make_(std::move(make)),
          announce_(std::move(announce)) {
        pool.resize(maxSize);
        for (std::uint32_t i = maxSize; i-- > 0;) pool[i] = make_();
    }

    std::shared_ptr<Item> getSprite() {
        if (counter == 0) {
            for (std::uint32_t k = 0; k < GROWTH_VALUE; ++k) {
                pool.insert(pool.begin(), make_());
                debug(announce_());
            }
            counter = GROWTH_VALUE;
        }
        return pool[--counter];
    }

    void disposeSprite(std::shared_ptr<Item> item) {
        if (counter < pool.size())
            pool[counter] = std::move(item);
        else
            pool.push_back(std::move(item));
        ++counter;
    }

    std::uint32_t free() const { return counter; }
    std::size_t size() const { return pool.size(); }

    const std::uint32_t MAX_VALUE;
    const std::uint32_t GROWTH_VALUE;

private:
    static void debug(const std::string& line);
    std::uint32_t counter;
    std::vector<std::shared_ptr<Item>> pool;
    Make make_;
    std::function<std::string()> announce_;
};

void poolDebugLine(const std::string& line);
template <class Item>
void ItemPool<Item>::debug(const std::string& line) {
    poolDebugLine(line);
}

// A pool of movies of one symbol of the game library.
class SpritePool : public ItemPool<Movie> {
public:
    SpritePool(std::uint32_t maxSize, std::uint32_t growth, const std::string& symbol);
};

// A pool of still pictures of one symbol of the game library.
class SpriteImagesPool : public ItemPool<Image> {
public:
    SpriteImagesPool(std::uint32_t maxSize, std::uint32_t growth, const std::string& symbol);
};

// Pools of movies whose symbol is drawn at random from a list when each item is made.
class ObstaclePool : public ItemPool<Movie> {
public:
    ObstaclePool(std::uint32_t maxSize, std::uint32_t growth, std::vector<std::string> symbols);
};

class TracePool : public ItemPool<Movie> {
public:
    TracePool(std::uint32_t maxSize, std::uint32_t growth, std::vector<std::string> symbols);
};

}  // namespace bw
