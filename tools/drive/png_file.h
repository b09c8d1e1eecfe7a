// Writing a screenshot.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace bw::drive {

// RGBA rows, top first. The error text, or empty when the file was written.
std::string writePng(const std::string& path, int width, int height, const std::vector<std::uint8_t>& rgba);

}  // namespace bw::drive
