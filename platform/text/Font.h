#pragma once
// One font face at one pixel size, through SDL2_ttf: measuring UTF-8 text and drawing it in
// a colour on transparent. Made by a FontLibrary.

#include <memory>
#include <string_view>

#include "platform/render/Image.h"

namespace Platform {

class Font {
public:
    struct Handle;
    explicit Font(std::unique_ptr<Handle> handle, int pixelSize);
    ~Font();
    Font(const Font&) = delete;
    Font& operator=(const Font&) = delete;

    int PixelSize() const { return pixelSize_; }
    // The advance width of the text, kerning included.
    int MeasureWidth(std::string_view utf8) const;
    // Height of a drawn line, and the distance between the tops of two lines.
    int Height() const;
    int LineSkip() const;
    // Antialiased glyphs in the colour (its alpha too); empty for empty text.
    Image Render(std::string_view utf8, Color color = Color{255, 255, 255, 255}) const;

private:
    friend class FontLibrary;
    // The same face at another size, as if opened at it; false (the size kept) when the
    // face cannot take it.
    bool Resize(int pixelSize);

    std::unique_ptr<Handle> handle_;
    int pixelSize_;
};

}  // namespace Platform
