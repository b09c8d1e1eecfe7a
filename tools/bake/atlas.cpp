#include "bake/atlas.h"

#include "bake/bake_error.h"

#define STB_RECT_PACK_IMPLEMENTATION
#include <stb_rect_pack.h>

#include <algorithm>

namespace bw::bake {

namespace {

// Tries one atlas size for the waiting items; returns the indices that fitted.
std::vector<int> tryPack(const std::vector<PackItem>& items, const std::vector<int>& waiting, int w, int h,
                         std::vector<Placement>& placed, int atlas) {
    std::vector<stbrp_rect> rects(waiting.size());
    for (std::size_t i = 0; i < waiting.size(); ++i) {
        const PackItem& item = items[waiting[i]];
        rects[i] = {
            static_cast<int>(i), item.width + 2 * kAtlasBorder, item.height + 2 * kAtlasBorder, 0, 0, 0};
    }
    std::vector<stbrp_node> nodes(w);
    stbrp_context context;
    stbrp_init_target(&context, w, h, nodes.data(), static_cast<int>(nodes.size()));
    stbrp_pack_rects(&context, rects.data(), static_cast<int>(rects.size()));
    std::vector<int> fitted;
    for (const stbrp_rect& r : rects) {
        if (!r.was_packed) continue;
        const int item = waiting[r.id];
        placed[item] = {atlas, r.x + kAtlasBorder, r.y + kAtlasBorder};
        fitted.push_back(item);
    }
    return fitted;
}

}  // namespace

std::vector<Placement> pack(const std::vector<PackItem>& items, std::vector<AtlasSize>& sizes, int maxSide) {
    std::vector<Placement> placed(items.size());
    std::vector<int> waiting;
    for (std::size_t i = 0; i < items.size(); ++i) {
        const PackItem& item = items[i];
        if (item.width + 2 * kAtlasBorder > maxSide || item.height + 2 * kAtlasBorder > maxSide)
            throw BakeError("part \"" + item.name + "\" is larger than an atlas (" + std::to_string(maxSide) +
                            " pixels a side)");
        waiting.push_back(static_cast<int>(i));
    }
    sizes.clear();
    while (!waiting.empty()) {
        long long area = 0;
        int widest = 1, tallest = 1;
        for (int i : waiting) {
            area += static_cast<long long>(items[i].width + 2 * kAtlasBorder) *
                    (items[i].height + 2 * kAtlasBorder);
            widest = std::max(widest, items[i].width + 2 * kAtlasBorder);
            tallest = std::max(tallest, items[i].height + 2 * kAtlasBorder);
        }
        // Grow from the smallest power-of-two size that could hold them, the width first.
        int w = 64, h = 64;
        while (w < widest) w *= 2;
        while (h < tallest) h *= 2;
        while (static_cast<long long>(w) * h < area && (w < maxSide || h < maxSide)) (w <= h ? w : h) *= 2;
        const int atlas = static_cast<int>(sizes.size());
        for (;;) {
            w = std::min(w, maxSide);
            h = std::min(h, maxSide);
            std::vector<Placement> trial = placed;
            const std::vector<int> fitted = tryPack(items, waiting, w, h, trial, atlas);
            const bool all = fitted.size() == waiting.size();
            if (all || (w == maxSide && h == maxSide)) {
                placed = std::move(trial);
                std::vector<int> rest;
                for (int i : waiting)
                    if (std::find(fitted.begin(), fitted.end(), i) == fitted.end()) rest.push_back(i);
                waiting = std::move(rest);
                break;
            }
            (w <= h ? w : h) *= 2;
        }
        // Shrink the height to what is used, so the last atlas carries no empty rows.
        int used = 0;
        for (std::size_t i = 0; i < items.size(); ++i)
            if (placed[i].atlas == atlas) used = std::max(used, placed[i].y + items[i].height + kAtlasBorder);
        sizes.push_back({w, std::max(used, 1)});
    }
    return placed;
}

}  // namespace bw::bake
