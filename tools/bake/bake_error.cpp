/*
 * Throws a BakeError that names file and fault, with the line number only when it is positive.
 */
#include "bake/bake_error.h"

#include <fmt/core.h>

namespace bw::bake {

void fail(const std::string& file, int line, const std::string& what) {
    if (line > 0) throw BakeError(fmt::format("{}:{}: {}", file, line, what));
    throw BakeError(fmt::format("{}: {}", file, what));
}

}  // namespace bw::bake
