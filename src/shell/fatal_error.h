// The one error the game cannot go on from: an animation library that does not load. The host reports
// it in one line and exits with a failure status.
#pragma once

#include <stdexcept>

namespace bw {

class FatalError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

}  // namespace bw
