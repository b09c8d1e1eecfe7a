// The framework's clock: everything that advances by the seconds of each display frame (movies,
// particle players). It holds its animatables weakly, so a dropped movie simply leaves it.
#pragma once

#include <memory>
#include <vector>

namespace bw {

class Animatable {
public:
    virtual ~Animatable() = default;
    virtual void advanceTime(double seconds) = 0;
};

class Juggler {
public:
    void add(const std::shared_ptr<Animatable>& object);
    void remove(const Animatable* object);
    bool contains(const Animatable* object) const;
    // Advances every animatable that was on the clock when the call began and is still on it.
    void advanceTime(double seconds);
    std::size_t size() const { return objects_.size(); }

private:
    struct Entry {
        const Animatable* key;
        std::weak_ptr<Animatable> object;
    };
    std::vector<Entry> objects_;
};

}  // namespace bw
