/*
 * Unregisters a run view when it is destroyed, and names debris kinds.
 */
#include "actors/run_view.h"

namespace bw {

// If another view has become current meanwhile, it stays so.
RunView::~RunView() {
    if (current_ == this) current_ = nullptr;
}

std::string_view debrisKindText(DebrisKind kind) {
    switch (kind) {
        case DebrisKind::Zombie: return "zombie";
        case DebrisKind::Zombiedog: return "zombiedog";
        case DebrisKind::Coin: return "coin";
        case DebrisKind::No: break;
    }
    return "no";
}

}  // namespace bw
