/*
 * Packs bordered pictures into atlases by trying four orders of the items in parallel and keeping
 * the result with the fewest atlases, then the least total area. Within a trial, each atlas starts
 * as one free rectangle, takes what fits, and hands the items left over to the next atlas. Free
 * rectangles may overlap one another, so each placement has to cut all of those it touches. The
 * size check at the start of pack must come first: an item too large for an empty atlas would wait
 * for ever. Placements keep the index of their item whatever the order of packing.
 */
#include "bake/atlas.h"

#include "bake/bake_error.h"

#include <algorithm>
#include <functional>
#include <future>
#include <numeric>
#include <utility>

namespace bw::bake {

namespace {

// Half-open: right() and bottom() are the first column and row outside, so boxes that only touch
// do not overlap.
struct Box {
    int x = 0, y = 0, width = 0, height = 0;

    int right() const { return x + width; }
    int bottom() const { return y + height; }
    bool contains(const Box& o) const {
        return o.x >= x && o.y >= y && o.right() <= right() && o.bottom() <= bottom();
    }
    bool overlaps(const Box& o) const {
        return o.x < right() && x < o.right() && o.y < bottom() && y < o.bottom();
    }
};

// Keeps every largest empty rectangle of the atlas; a picture goes where it leaves the least space
// beside it, which packs mixed sizes far tighter than filling row by row.
class FreeSpace {
public:
    FreeSpace(int width, int height) : free_{{0, 0, width, height}} {}

    // Chooses the free rectangle with the smallest gap on its tighter side, then on the other
    // side; on a full tie the earlier one stays. For 30x20, a free 100x25 leaves gaps of 70 and 5
    // and beats a 40x40, which leaves 10 and 20. On failure neither `at` nor the free list
    // changes.
    bool place(int width, int height, Box& at) {
        long long bestShort = -1, bestLong = -1;
        for (const Box& f : free_) {
            if (width > f.width || height > f.height) continue;
            const long long a = f.width - width, b = f.height - height;
            const long long shortSide = std::min(a, b), longSide = std::max(a, b);
            if (bestShort < 0 || shortSide < bestShort || (shortSide == bestShort && longSide < bestLong)) {
                bestShort = shortSide;
                bestLong = longSide;
                at = {f.x, f.y, width, height};
            }
        }
        if (bestShort < 0) return false;
        split(at);
        return true;
    }

private:
    // Replaces each free rectangle that meets `used` by the full-length strips left on its four
    // sides. A 30x20 box in the corner of 100x100 leaves 70x100 on the right and 100x80 below,
    // which share 70x80. That overlap is wanted: either strip can still take a large picture.
    void split(const Box& used) {
        std::vector<Box> next;
        next.reserve(free_.size() + 4);
        for (const Box& f : free_) {
            if (!f.overlaps(used)) {
                next.push_back(f);
                continue;
            }
            if (used.x > f.x) next.push_back({f.x, f.y, used.x - f.x, f.height});
            if (used.right() < f.right())
                next.push_back({used.right(), f.y, f.right() - used.right(), f.height});
            if (used.y > f.y) next.push_back({f.x, f.y, f.width, used.y - f.y});
            if (used.bottom() < f.bottom())
                next.push_back({f.x, used.bottom(), f.width, f.bottom() - used.bottom()});
        }
        // A rectangle inside another is no place of its own.
        std::vector<char> inside(next.size(), 0);
        // Equal rectangles contain each other, so the index decides: the first is kept and the
        // later ones are dropped. Without that test both would go and their space would be lost.
        for (std::size_t i = 0; i < next.size(); ++i)
            for (std::size_t j = 0; j < next.size() && !inside[i]; ++j)
                if (i != j && !inside[j] && next[j].contains(next[i]) &&
                    (j < i || !next[i].contains(next[j])))
                    inside[i] = 1;
        free_.clear();
        for (std::size_t i = 0; i < next.size(); ++i)
            if (!inside[i]) free_.push_back(next[i]);
    }

    std::vector<Box> free_;
};

// The border lies on both sides: a side of 10 takes 14 pixels.
int bordered(int side) { return side + 2 * kAtlasBorder; }

// Places the waiting items, largest first, into one atlas of w x h; returns those that did not fit.
std::vector<int> fill(const std::vector<PackItem>& items, const std::vector<int>& waiting, int w, int h,
                      std::vector<Placement>& placed, int atlas) {
    FreeSpace space(w, h);
    std::vector<int> rest;
    // An item that does not fit is passed over, and smaller ones after it may still fill the gaps.
    // The rest keeps its order for the next atlas.
    for (int i : waiting) {
        Box at;
        if (space.place(bordered(items[i].width), bordered(items[i].height), at))
            placed[i] = {atlas, at.x + kAtlasBorder, at.y + kAtlasBorder};
        else
            rest.push_back(i);
    }
    return rest;
}

// Packs the items in the order given, each atlas filled before the next is begun.
std::vector<Placement> packInOrder(const std::vector<PackItem>& items, std::vector<int> waiting,
                                   std::vector<AtlasSize>& sizes, int maxSide) {
    std::vector<Placement> placed(items.size());
    sizes.clear();
    while (!waiting.empty()) {
        const int atlas = static_cast<int>(sizes.size());
        // fill writes positions even when some items are left over, so each attempt works on a
        // copy and only the chosen one is taken over.
        std::vector<Placement> trial = placed;
        std::vector<int> rest = fill(items, waiting, maxSide, maxSide, trial, atlas);
        int width = maxSide, height = maxSide;
        if (rest.empty()) {
            // The last atlas: the narrowest power-of-two width, then the least height, that holds the rest.
            long long area = 0;
            int widest = 1, tallest = 1;
            for (int i : waiting) {
                area += static_cast<long long>(bordered(items[i].width)) * bordered(items[i].height);
                widest = std::max(widest, bordered(items[i].width));
                tallest = std::max(tallest, bordered(items[i].height));
            }
            // One more than the full square, so that even the full square counts as an
            // improvement.
            long long best = static_cast<long long>(maxSide) * maxSide + 1;
            for (int w = 64; w <= maxSide; w *= 2) {
                // Skips widths that cannot hold the widest item or the sum of the areas. This also
                // keeps `low` from starting above maxSide.
                if (w < widest || static_cast<long long>(w) * maxSide < area) continue;
                // Halves the range of heights between what the items need at the least and
                // maxSide. With an area of 10000 and a width of 64 the search starts no lower than
                // 156.
                int low = std::max(tallest, static_cast<int>(area / w)), high = maxSide;
                while (low < high) {
                    const int mid = (low + high) / 2;
                    std::vector<Placement> t = placed;
                    if (fill(items, waiting, w, mid, t, atlas).empty())
                        high = mid;
                    else
                        low = mid + 1;
                }
                // The layouts tried in the search are thrown away, and maxSide itself may not have
                // been tried, so the final height is packed once more.
                std::vector<Placement> t = placed;
                if (!fill(items, waiting, w, low, t, atlas).empty()) continue;
                // The least area wins; on a tie the narrower width, tried earlier, stays.
                if (static_cast<long long>(w) * low < best) {
                    best = static_cast<long long>(w) * low;
                    width = w;
                    height = low;
                    trial = std::move(t);
                }
            }
        }
        placed = std::move(trial);
        waiting = std::move(rest);
        // Shrink the height to what is used, so that the atlas carries no empty rows.
        int used = 0;
        // The lowest edge with its border: a picture at y 2 that is 10 high uses 14 rows.
        for (std::size_t i = 0; i < items.size(); ++i)
            if (placed[i].atlas == atlas) used = std::max(used, placed[i].y + items[i].height + kAtlasBorder);
        sizes.push_back({width, std::max(std::min(used, height), 1)});
    }
    return placed;
}

}  // namespace

// The first trial overwrites `sizes`, so what the caller left in it does not matter. No items give
// no placements and no atlases.
std::vector<Placement> pack(const std::vector<PackItem>& items, std::vector<AtlasSize>& sizes, int maxSide) {
    for (const PackItem& item : items)
        if (bordered(item.width) > maxSide || bordered(item.height) > maxSide)
            throw BakeError("part \"" + item.name + "\" is larger than an atlas (" + std::to_string(maxSide) +
                            " pixels a side)");
    // Which order packs tightest depends on the mix of shapes: each is tried, largest first by area,
    // by the longer side, by height and by width; the stable sort keeps the same items in one order.
    const auto area = [](const PackItem& i) { return static_cast<long long>(i.width) * i.height; };
    const std::function<long long(const PackItem&)> keys[] = {
        area, [](const PackItem& i) { return std::max(i.width, i.height); },
        [](const PackItem& i) { return i.height; }, [](const PackItem& i) { return i.width; }};
    // Declared after `keys`, which the tasks use by reference. Futures from std::async wait in
    // their destructors, so `keys` outlives the tasks even when one of them throws.
    std::vector<std::future<std::pair<std::vector<Placement>, std::vector<AtlasSize>>>> trials;
    for (const auto& key : keys)
        trials.push_back(std::async(std::launch::async, [&items, &key, maxSide] {
            std::vector<int> order(items.size());
            std::iota(order.begin(), order.end(), 0);
            std::stable_sort(order.begin(), order.end(),
                             [&](int a, int b) { return key(items[a]) > key(items[b]); });
            std::vector<AtlasSize> trialSizes;
            std::vector<Placement> trial = packInOrder(items, std::move(order), trialSizes, maxSide);
            return std::pair(std::move(trial), std::move(trialSizes));
        }));
    std::vector<Placement> best;
    long long bestArea = 0;
    // Read in the order of the keys, not in the order of finishing, so a tie goes to the same key
    // on every run.
    for (auto& future : trials) {
        auto [trial, trialSizes] = future.get();
        long long total = 0;
        for (const AtlasSize& s : trialSizes) total += static_cast<long long>(s.width) * s.height;
        // The count of atlases comes before the area: one of 4096x4096 beats two of 1024x1024.
        if (best.empty() || trialSizes.size() < sizes.size() ||
            (trialSizes.size() == sizes.size() && total < bestArea)) {
            best = std::move(trial);
            sizes = std::move(trialSizes);
            bestArea = total;
        }
    }
    return best;
}

}  // namespace bw::bake
