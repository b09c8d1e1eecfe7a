// The local persistent store: one named record that is read once and written whole.
#pragma once

#include <nlohmann/json.hpp>
#include <optional>
#include <string_view>

namespace bw::platform {

class Store {
public:
    virtual ~Store() = default;
    // The stored record, or nothing when none has been written (or none could be read).
    virtual std::optional<nlohmann::json> read() = 0;
    // Replaces the record and flushes it to persistent storage; false when it could not be kept.
    virtual bool write(const nlohmann::json& record) = 0;
    // One line on stderr for a fault found in the record that `read` gave, naming where it is kept.
    virtual void report(std::string_view fault) = 0;
};

}  // namespace bw::platform
