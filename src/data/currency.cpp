/*
 * Converts currencies to and from their stored words; parsing runs currencyText over each currency
 * in turn, so both directions share one set of spellings.
 */
#include "data/currency.h"

namespace bw {

std::string_view currencyText(Currency currency) {
    switch (currency) {
        case Currency::Gold: return "gold";
        case Currency::Gem: return "gem";
        case Currency::Ring: return "ring";
    }
    return "gold";
}

std::optional<Currency> parseCurrency(std::string_view text) {
    for (Currency currency : {Currency::Gold, Currency::Gem, Currency::Ring}) {
        if (currencyText(currency) == text) return currency;
    }
    return std::nullopt;
}

}  // namespace bw
