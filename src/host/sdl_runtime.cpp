#include "host/sdl_runtime.h"

#include <SDL.h>

#include <stdexcept>

namespace bw::host {

SdlRuntime::SdlRuntime() {
    if (SDL_Init(SDL_INIT_EVENTS | SDL_INIT_TIMER) != 0)
        throw std::runtime_error(std::string("SDL does not start: ") + SDL_GetError());
    // Mouse and touch stay apart: the input layer turns each into touches itself.
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
}

SdlRuntime::~SdlRuntime() { SDL_Quit(); }

double SdlRuntime::ticksMs() { return double(SDL_GetTicks64()); }

void SdlRuntime::sleepMs(int ms) { SDL_Delay(Uint32(ms)); }

std::string programFolder() {
    std::string folder;
    if (char* path = SDL_GetBasePath()) {
        folder = path;
        SDL_free(path);
    }
    return folder;
}

}  // namespace bw::host
