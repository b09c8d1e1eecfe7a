/*
 * Maps a currency to the balance field that holds it; the non-const overload returns a reference,
 * so writing through it changes the stored balance.
 */
#include "data/hero_object.h"

namespace bw {

int& HeroObject::balance(Currency currency) {
    switch (currency) {
        case Currency::Gold: return gold;
        case Currency::Gem: return gem;
        case Currency::Ring: return ring;
    }
    return gold;
}

int HeroObject::balance(Currency currency) const {
    switch (currency) {
        case Currency::Gold: return gold;
        case Currency::Gem: return gem;
        case Currency::Ring: return ring;
    }
    return gold;
}

}  // namespace bw
