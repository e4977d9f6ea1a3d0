#include "platform/text/FontLibrary.h"

#include <SDL_ttf.h>

#include <algorithm>

#include "platform/log/Log.h"
#include "platform/text/FontHandle.h"

namespace Platform {

namespace {

const std::string kTag = LogTag("FontLibrary");

}  // namespace

FontLibrary::FontLibrary(TextSettings settings) : settings_(std::move(settings)) {
    if (TTF_Init() != 0) {
        Log::Error(kTag + "Cannot start SDL_ttf: " + TTF_GetError());
        return;
    }
    started_ = true;
    ready_ = Open(FontStyle::Regular, 16) != nullptr;
}

FontLibrary::~FontLibrary() {
    fonts_.clear();
    if (started_) TTF_Quit();
}

const Font* FontLibrary::Get(FontStyle style, int pixelSize) {
    if (!started_) return nullptr;
    pixelSize = std::clamp(pixelSize, 1, 512);
    const auto found = fonts_.find({style, pixelSize});
    if (found != fonts_.end()) return found->second.get();
    if (const Font* font = Open(style, pixelSize)) return font;
    return style == FontStyle::Regular ? nullptr : Get(FontStyle::Regular, pixelSize);
}

const Font* FontLibrary::Open(FontStyle style, int pixelSize) {
    if (missing_[style]) return nullptr;
    const std::filesystem::path& path =
        style == FontStyle::Bold ? settings_.boldFont : settings_.regularFont;
    TTF_Font* opened = TTF_OpenFont(path.c_str(), pixelSize);
    if (opened == nullptr) {
        // Once per face: a missing file would otherwise be reported for every size.
        missing_[style] = true;
        Log::Error(kTag + "Cannot open the font " + path.string() + ": " + TTF_GetError());
        return nullptr;
    }
    auto handle = std::make_unique<Font::Handle>();
    handle->font = opened;
    auto font = std::make_unique<Font>(std::move(handle), pixelSize);
    const Font* kept = font.get();
    fonts_[{style, pixelSize}] = std::move(font);
    return kept;
}

}  // namespace Platform
