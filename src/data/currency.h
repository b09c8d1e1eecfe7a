// The three currencies: gold (coins), gems (shown as brain essence) and rings.
#pragma once

#include <optional>
#include <string_view>

namespace bw {

enum class Currency { Gold, Gem, Ring };

// "gold", "gem", "ring": the kind as price rows and the save name it.
std::string_view currencyText(Currency currency);
std::optional<Currency> parseCurrency(std::string_view text);

}  // namespace bw
