/*
 * Reads stored values into variables that already hold their defaults, so a reader that returns
 * early has kept the default. Each typed reader goes through find, then checks the type and, for
 * numbers, the range before writing, and reports a refusal through fault. Faults collect in a list
 * owned by the caller, so one bad field does not stop the rest. shownValue keeps the quoted value
 * short, and wholeNumber settles what counts as a number.
 */
#include "data/json_fields.h"

#include <fmt/format.h>

#include <cmath>
#include <limits>
#include <vector>

namespace bw {

std::string shownValue(const nlohmann::json& value) {
    constexpr std::size_t kMax = 40;
    // The replace handler matters: by default dump throws on text that is not valid UTF-8, and a
    // fault line must still be written.
    auto scalar = [](const nlohmann::json& v) {
        return v.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
    };
    // Written by hand rather than dumped whole: a stored value may nest deeper than any stack. Each
    // list or record opened adds a character, and the walk stops once the text is long enough, so
    // it never holds more than kMax of them open.
    struct Open {
        nlohmann::json::const_iterator next, end;
        bool object;
        bool first = true;
    };
    std::vector<Open> open;
    std::string text;
    // The value to write next; null means carry on with the innermost open list or record.
    const nlohmann::json* at = &value;
    while (text.size() <= kMax) {
        if (at) {
            if (at->is_structured()) {
                text += at->is_object() ? '{' : '[';
                open.push_back({at->cbegin(), at->cend(), at->is_object()});
            } else {
                text += scalar(*at);
            }
            at = nullptr;
        } else if (open.empty()) {
            break;
        } else if (Open& top = open.back(); top.next == top.end) {
            text += top.object ? '}' : ']';
            open.pop_back();
        } else {
            if (!top.first) text += ',';
            top.first = false;
            if (top.object) text += scalar(nlohmann::json(top.next.key())) + ':';
            // Taken before the iterator moves on. The next turn writes it and may grow `open`, so
            // `top` is bound afresh each turn.
            at = &*top.next;
            ++top.next;
        }
    }
    return text.size() <= kMax ? text : text.substr(0, kMax) + "...";
}

std::optional<std::int64_t> wholeNumber(const nlohmann::json& value) {
    // Tested first because is_number_integer is also true for unsigned values, and reading one
    // above the int64 range as signed would wrap it.
    if (value.is_number_unsigned()) {
        auto u = value.get<std::uint64_t>();
        if (u > static_cast<std::uint64_t>(std::numeric_limits<std::int64_t>::max())) return std::nullopt;
        return static_cast<std::int64_t>(u);
    }
    if (value.is_number_integer()) return value.get<std::int64_t>();
    if (value.is_number_float()) {
        double d = value.get<double>();
        // 2^63 is the first double past the int64 range.
        if (!std::isfinite(d) || d != std::floor(d) || std::fabs(d) >= 9223372036854775808.0)
            return std::nullopt;
        // 5.0 arrives here and gives 5; 5.5 differs from its floor and was refused above.
        return static_cast<std::int64_t>(d);
    }
    return std::nullopt;
}

// Keeps a pointer to the record and a reference to the fault list, so both must outlive this
// object.
JsonFields::JsonFields(const nlohmann::json& record, std::string path, std::vector<std::string>& faults)
    : record_(record.is_object() ? &record : nullptr), path_(std::move(path)), faults_(faults) {}

const nlohmann::json* JsonFields::find(std::string_view key) const {
    if (!record_) return nullptr;
    auto it = record_->find(key);
    return it == record_->end() ? nullptr : &*it;
}

std::string JsonFields::pathOf(std::string_view key) const { return fmt::format("{}.{}", path_, key); }

void JsonFields::fault(std::string_view key, std::string_view what) const {
    faults_.push_back(fmt::format("{}: {}", pathOf(key), what));
}

void JsonFields::boolean(std::string_view key, bool& out) const {
    const nlohmann::json* value = find(key);
    if (!value) return;
    if (value->is_boolean()) {
        out = value->get<bool>();
    } else {
        fault(key, fmt::format("{} is not true or false, kept {}", shownValue(*value), out));
    }
}

void JsonFields::integer(std::string_view key, int& out, int min, int max) const {
    const nlohmann::json* value = find(key);
    if (!value) return;
    // The range is checked in 64 bits before narrowing, so 4294967301 is refused rather than
    // wrapped to 5.
    std::optional<std::int64_t> number = wholeNumber(*value);
    if (!number) {
        fault(key, fmt::format("{} is not a whole number, kept {}", shownValue(*value), out));
    } else if (*number < min || *number > max) {
        fault(key, fmt::format("{} is out of range, kept {}", *number, out));
    } else {
        out = static_cast<int>(*number);
    }
}

void JsonFields::count(std::string_view key, int& out, int min) const {
    const nlohmann::json* value = find(key);
    std::optional<std::int64_t> number = value ? wholeNumber(*value) : std::nullopt;
    if (number && *number > kCountCap) {
        out = kCountCap;
        fault(key, fmt::format("{} is past the largest count, held to {}", *number, kCountCap));
    } else {
        // Absent, wrongly typed and too small values end here, so -5 with a minimum of 0 is
        // refused, not raised to 0.
        integer(key, out, min, kCountCap);
    }
}

// Stays 64-bit and skips kCountCap, since present-day times in milliseconds are above 1.7 million
// million and do not fit a 32-bit int.
void JsonFields::time(std::string_view key, std::int64_t& out) const {
    const nlohmann::json* value = find(key);
    if (!value) return;
    std::optional<std::int64_t> number = wholeNumber(*value);
    if (!number) {
        fault(key, fmt::format("{} is not a time in milliseconds, kept {}", shownValue(*value), out));
    } else if (*number < 0) {
        fault(key, fmt::format("{} is before 1970, kept {}", *number, out));
    } else {
        out = *number;
    }
}

void JsonFields::text(std::string_view key, std::string& out) const {
    const nlohmann::json* value = find(key);
    if (!value) return;
    if (value->is_string()) {
        out = value->get<std::string>();
    } else {
        fault(key, fmt::format("{} is not a text, kept \"{}\"", shownValue(*value), out));
    }
}

}  // namespace bw
