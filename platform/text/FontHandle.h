#pragma once
// The SDL2_ttf face behind a Font; only the text library's sources include this.

#include <SDL_ttf.h>

#include <memory>

#include "platform/text/Font.h"

namespace Platform {

struct Font::Handle {
    TTF_Font* font = nullptr;
    // What the face reads from, kept until it closes; null for a face opened by path.
    std::shared_ptr<const void> source;
};

}  // namespace Platform
