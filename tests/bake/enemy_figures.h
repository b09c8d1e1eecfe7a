// The enemies as the baked game library draws them, for the tests that measure their figures.
#pragma once

#include <nlohmann/json.hpp>
#include <set>
#include <string>
#include <vector>

#include "bake/baked_library.h"

namespace bw::bake::test {

// A square canvas, one pixel a point, with a movie's origin (the feet) at (kFigureOriginX, kFigureOriginY).
constexpr int kFigureSize = 480;
constexpr int kFigureOriginX = 240, kFigureOriginY = 360;

// The game library of the baked assets' folder (BRASSWICK_ASSETS).
BakedLibrary gameLibrary();

// Every movie that the enemy table names.
std::set<std::string> enemyClips();

// The frame the figure is measured in: the first of its standing loop.
int standingFrame(const nlohmann::json& movie);

// The canvas pixels, row by row, that frame `frame` of `movie` covers at least half: soft things such as
// ground shadows fall away.
std::vector<bool> coveredPixels(const BakedLibrary& lib, const nlohmann::json& movie, int frame);

}  // namespace bw::bake::test
