/*
 * Finds the value for a key in up to three steps: the language's own table, the English one, then
 * "noText". The typed reads, text and list, both go through getText and adapt its variant to the
 * type asked for; what they return refers to strings inside the tables.
 */
#include "texts/text.h"

namespace bw {
namespace {

// Null when the table has no value for the key.
const TextValue* find(const TextTable& table, std::string_view id) {
    auto it = table.find(id);
    return it == table.end() ? nullptr : &it->second;
}

const TextValue& blankFor(const TextTable& table) {
    if (const TextValue* own = find(table, "blankText")) return *own;
    return *find(Text::txtsOriginal(), "blankText");
}

const TextValue* answer(const TextTable& table, std::string_view id) {
    const TextValue* value = find(table, id);
    if (value == nullptr) return nullptr;
    // An empty text counts as found: it becomes a blank and does not fall through to English.
    if (const auto* s = std::get_if<std::string>(value); s != nullptr && s->empty()) return &blankFor(table);
    return value;
}

}  // namespace

const TextValue& Text::getText(std::string_view id) const {
    if (const TextValue* own = answer(*txts_, id)) return *own;
    if (const TextValue* english = answer(txtsOriginal(), id)) return *english;
    return *find(txtsOriginal(), "noText");
}

const std::string& Text::text(std::string_view id) const {
    const TextValue& value = getText(id);
    if (const auto* s = std::get_if<std::string>(&value)) return *s;
    const auto& items = std::get<TextList>(value);
    return items.empty() ? std::get<std::string>(*find(txtsOriginal(), "noText")) : items.front();
}

std::span<const std::string> Text::list(std::string_view id) const {
    const TextValue& value = getText(id);
    if (const auto* items = std::get_if<TextList>(&value); items != nullptr && !items->empty()) return *items;
    // An empty list also ends here, and text turns it into the single "noText" blank.
    return {&text(id), 1};
}

}  // namespace bw
