// The one error of the baker: a line that names the file (and line, where there is one) and the fault.
#pragma once

#include <stdexcept>
#include <string>

namespace bw::bake {

class BakeError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// "FILE:LINE: WHAT", or "FILE: WHAT" when the line is unknown (0).
[[noreturn]] void fail(const std::string& file, int line, const std::string& what);

}  // namespace bw::bake
