#include "platform/device/SdlClipboard.h"

#include <SDL.h>

namespace Platform {

std::optional<std::string> SdlClipboard::GetText(std::string& error) const {
    if (SDL_WasInit(SDL_INIT_VIDEO) == 0) {
        error = "There is no clipboard without a window";
        return std::nullopt;
    }
    char* text = SDL_GetClipboardText();
    if (text == nullptr) {
        error = SDL_GetError();
        return std::nullopt;
    }
    std::string copy(text);
    SDL_free(text);
    return copy;
}

}  // namespace Platform
