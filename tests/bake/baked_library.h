// A baked animation library read back from its archive, to draw a movie's frame as the game places each
// layer's keyframe and to find where its invisible boxes lie.
#pragma once

#include <cairo.h>

#include <map>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <vector>

#include "bake/archive_check.h"

namespace bw::bake::test {

struct Box {
    double x0, y0, x1, y1;  // in points of the movie
};

class BakedLibrary {
public:
    explicit BakedLibrary(const std::string& zipPath);
    ~BakedLibrary();
    BakedLibrary(const BakedLibrary&) = delete;
    BakedLibrary& operator=(const BakedLibrary&) = delete;

    const nlohmann::json& library() const { return library_; }

    // Frame `frame` of `movie` drawn into `cr` as the game places each layer's keyframe.
    void draw(cairo_t* cr, const nlohmann::json& movie, int frame, double alpha) const;

    // The bounds, in the movie's points, of the picture that layer `layer` shows at `frame`; none when the
    // movie has no such layer or it shows nothing there.
    std::optional<Box> bounds(const nlohmann::json& movie, const std::string& layer, int frame) const;

private:
    struct Picture {
        cairo_surface_t* atlas;
        double x, y, width, height;  // in atlas pixels
    };

    std::map<std::string, Bytes> entries_;
    nlohmann::json library_;
    double scale_ = 2;
    std::vector<cairo_surface_t*> atlases_;
    std::map<std::string, Picture> pictures_;
};

// The first frame of `label` in `movie`, or -1.
int frameOf(const nlohmann::json& movie, const std::string& label);

}  // namespace bw::bake::test
