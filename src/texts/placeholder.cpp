/*
 * Spells out each marker and swaps it for a value in a copy of the text.
 */
#include "texts/placeholder.h"

namespace bw {

std::string_view placeholderText(Placeholder marker) {
    switch (marker) {
        case Placeholder::num: return "%NUM";
        case Placeholder::reward: return "%REWARD";
        case Placeholder::gun: return "%GUN";
        case Placeholder::character: return "%CHAR";
        case Placeholder::name: return "%NAME";
    }
    return {};
}

std::string fillPlaceholder(std::string_view text, Placeholder marker, std::string_view value) {
    std::string out(text);
    const std::string_view code = placeholderText(marker);
    // One call fills one marker: "Kill %NUM zombies and get %REWARD" with num and "10" still holds
    // %REWARD, which takes a second call.
    if (auto at = out.find(code); at != std::string::npos) out.replace(at, code.size(), value);
    return out;
}

}  // namespace bw
