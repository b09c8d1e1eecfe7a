// Reading one stored JSON record field by field. A field that is absent keeps its default silently;
// one of the wrong type or out of range keeps its default and leaves one fault line behind
// ("heroObject.gold: -5 is out of range, kept 0"). No whole number beyond kCountCap is taken.
#pragma once

#include "data/capped_count.h"

#include <nlohmann/json.hpp>

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace bw {

// A stored value as a fault line shows it: its JSON text, cut short.
std::string shownValue(const nlohmann::json& value);

// A whole number, also when stored as a real number without a fraction; nothing otherwise.
std::optional<std::int64_t> wholeNumber(const nlohmann::json& value);

class JsonFields {
public:
    // `record` may be any value; a value that is not an object has no fields.
    JsonFields(const nlohmann::json& record, std::string path, std::vector<std::string>& faults);

    bool has(std::string_view key) const { return find(key) != nullptr; }
    // The stored value, or null when absent.
    const nlohmann::json* find(std::string_view key) const;

    void boolean(std::string_view key, bool& out) const;
    void integer(std::string_view key, int& out, int min = -kCountCap, int max = kCountCap) const;
    // A balance, stat, record or tally: as `integer`, but a value past kCountCap is held to it.
    void count(std::string_view key, int& out, int min = 0) const;
    void time(std::string_view key, std::int64_t& out) const;
    void text(std::string_view key, std::string& out) const;

    // The dotted name of a field, for fault lines and nested records.
    std::string pathOf(std::string_view key) const;
    void fault(std::string_view key, std::string_view what) const;
    std::vector<std::string>& faults() const { return faults_; }

private:
    const nlohmann::json* record_;
    std::string path_;
    std::vector<std::string>& faults_;
};

}  // namespace bw
