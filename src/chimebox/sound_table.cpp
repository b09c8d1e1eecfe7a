/*
 * Maps each music to the name playSound() takes for it, and anything else to empty text.
 */
#include "chimebox/sound_table.h"

namespace bw {

std::string_view musicText(Music music) {
    switch (music) {
        case Music::None: return "";
        case Music::Cover: return "cover";
        case Music::Menu: return "menu";
        case Music::Ingame: return "ingame";
    }
    return "";
}

}  // namespace bw
