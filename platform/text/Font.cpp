/*
 * Measures and draws UTF-8 text with one SDL_ttf face, copying each drawing into an Image of its
 * own. Failed measuring gives 0 and failed drawing an empty image, so callers get no error.
 */
#include "platform/text/Font.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <string>

#include "platform/text/FontHandle.h"

namespace Platform {

Font::Font(std::unique_ptr<Handle> handle, int pixelSize)
    : handle_(std::move(handle)), pixelSize_(pixelSize) {}

Font::~Font() {
    // The face closes before handle_ releases the source it reads from.
    TTF_CloseFont(handle_->font);
}

bool Font::Resize(int pixelSize) {
    // pixelSize_ changes only after success, so it keeps matching the face.
    if (TTF_SetFontSize(handle_->font, pixelSize) != 0) return false;
    pixelSize_ = pixelSize;
    return true;
}

int Font::MeasureWidth(std::string_view utf8) const {
    if (utf8.empty()) return 0;
    // SDL_ttf needs a terminating zero, which a string_view does not promise.
    const std::string text(utf8);
    int width = 0;
    int height = 0;
    if (TTF_SizeUTF8(handle_->font, text.c_str(), &width, &height) != 0) return 0;
    return width;
}

int Font::Height() const {
    return TTF_FontHeight(handle_->font);
}

int Font::LineSkip() const {
    return TTF_FontLineSkip(handle_->font);
}

Image Font::Render(std::string_view utf8, Color color) const {
    if (utf8.empty()) return {};
    const std::string text(utf8);
    SDL_Surface* drawn = TTF_RenderUTF8_Blended(handle_->font, text.c_str(),
                                                SDL_Color{color.r, color.g, color.b, color.a});
    if (drawn == nullptr) return {};
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(drawn, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(drawn);
    if (rgba == nullptr) return {};
    Image image(rgba->w, rgba->h);
    const auto* source = static_cast<const std::uint8_t*>(rgba->pixels);
    for (int y = 0; y < rgba->h; ++y) {
        // Copied row by row, because the surface's pitch may include padding that the image's rows
        // lack.
        std::copy_n(source + static_cast<std::size_t>(y) * rgba->pitch, image.Pitch(),
                    image.Pixels().data() + static_cast<std::size_t>(y) * image.Pitch());
    }
    SDL_FreeSurface(rgba);
    return image;
}

}  // namespace Platform
