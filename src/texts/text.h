// Text lookup: every text the game shows is read by a key ("_boss_1", "_rateTitle") from the current
// language's table, falling back key by key to the English base table. A value is one text or, for
// "_random_text", "_signText" and "_signHorseNextBar", a list of texts.
#pragma once

#include <map>
#include <span>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace bw {

using TextList = std::vector<std::string>;
using TextValue = std::variant<std::string, TextList>;
using TextTable = std::map<std::string, TextValue, std::less<>>;

class Text {
public:
    virtual ~Text() = default;

    // The language table first, then English; a key that neither holds gives English "noText" (a
    // single blank), an empty text gives "blankText" (a single blank).
    const TextValue& getText(std::string_view id = "noText") const;

    // Typed reads of getText. A list read as a text gives its first element; a text read as a list
    // is a list of one, so a caller picking an element by the list's length always finds one.
    const std::string& text(std::string_view id) const;
    std::span<const std::string> list(std::string_view id) const;

    // The language's own table (empty for English) and the English base table.
    const TextTable& txts() const { return *txts_; }
    static const TextTable& txtsOriginal();

protected:
    explicit Text(const TextTable& own) : txts_(&own) {}

private:
    const TextTable* txts_;
};

}  // namespace bw
