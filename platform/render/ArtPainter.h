#pragma once
// Draws an art descriptor with cairo into an image: shapes with their fills and outlines,
// text with the text font, emoji pictures with their shadows (EmojiDrawing). Layers whose
// font or picture is missing are left out and named in the report.

#include "platform/render/ArtDescriptor.h"
#include "platform/render/ArtFonts.h"
#include "platform/render/Image.h"

namespace Platform {

class ArtPainter {
public:
    explicit ArtPainter(ArtFonts& fonts) : fonts_(&fonts) {}

    // Straight (not premultiplied) alpha.
    Image Paint(const ArtDescriptor& art, ArtPaintReport* report = nullptr) const;

private:
    ArtFonts* fonts_;
};

}  // namespace Platform
