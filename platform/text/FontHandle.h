#pragma once
// The SDL2_ttf face behind a Font; only the text library's sources include this.

#include <SDL_ttf.h>

#include "platform/text/Font.h"

namespace Platform {

struct Font::Handle {
    TTF_Font* font = nullptr;
};

}  // namespace Platform
