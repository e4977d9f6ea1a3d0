#include "tools/artsheet/ContactSheet.h"

#include <cairo.h>

#include <algorithm>
#include <cctype>
#include <exception>

#include "platform/assets/AssetCatalogue.h"
#include "platform/render/CairoImage.h"
#include "platform/render/SpriteAssets.h"

namespace ArtSheet {

namespace {

using Platform::Image;

constexpr int kMargin = 8;
constexpr int kLabel = 18;
constexpr int kGap = 6;

// Farmer_2 before Farmer_10: runs of digits compare by their value.
bool NaturalLess(const std::string& a, const std::string& b) {
    std::size_t i = 0, j = 0;
    while (i < a.size() && j < b.size()) {
        if (std::isdigit(static_cast<unsigned char>(a[i])) &&
            std::isdigit(static_cast<unsigned char>(b[j]))) {
            std::size_t ei = i, ej = j;
            while (ei < a.size() && std::isdigit(static_cast<unsigned char>(a[ei]))) ++ei;
            while (ej < b.size() && std::isdigit(static_cast<unsigned char>(b[ej]))) ++ej;
            const std::string na = a.substr(i, ei - i), nb = b.substr(j, ej - j);
            if (na.size() != nb.size()) return na.size() < nb.size();
            if (na != nb) return na < nb;
            i = ei;
            j = ej;
        } else {
            if (a[i] != b[j]) return a[i] < b[j];
            ++i;
            ++j;
        }
    }
    return a.size() - i < b.size() - j;
}

bool DrewAnything(const Image& image) {
    for (std::size_t i = 3; i < image.Pixels().size(); i += 4) {
        if (image.Pixels()[i] != 0) return true;
    }
    return false;
}

struct Drawn {
    SheetSprite sprite;
    Image image;
};

Drawn DrawSprite(const Platform::AssetEntry& entry, const std::filesystem::path& contentDir,
                 Platform::ArtFonts& fonts) {
    Drawn drawn;
    drawn.sprite.address = entry.Address;
    const std::filesystem::path path =
        entry.Path.is_absolute() ? entry.Path : contentDir / entry.Path;
    try {
        Platform::ArtPaintReport report;
        const auto sprite = Platform::LoadSpriteFile(path, entry.Address, fonts, &report);
        drawn.image = *sprite->image;
        for (const Platform::ArtPaintReport::LeftOut& gap : report.leftOut) {
            drawn.sprite.faults.push_back(gap.member + " left out: " + gap.reason);
        }
        if (!DrewAnything(drawn.image)) drawn.sprite.faults.push_back("nothing drawn");
    } catch (const std::exception& error) {
        drawn.sprite.faults.push_back(std::string("does not load: ") + error.what());
    }
    return drawn;
}

void SetColor(cairo_t* cr, unsigned rgb) {
    cairo_set_source_rgb(cr, ((rgb >> 16) & 0xFF) / 255.0, ((rgb >> 8) & 0xFF) / 255.0,
                         (rgb & 0xFF) / 255.0);
}

// The label fills at most the width given, shrinking for long addresses.
void DrawLabel(cairo_t* cr, cairo_font_face_t* face, const std::string& text, double centreX,
               double baseline, double width) {
    if (face == nullptr) return;
    cairo_set_font_face(cr, face);
    double size = 11.0;
    cairo_text_extents_t extents;
    cairo_set_font_size(cr, size);
    cairo_text_extents(cr, text.c_str(), &extents);
    if (extents.x_advance > width) {
        size = std::max(6.0, size * width / extents.x_advance);
        cairo_set_font_size(cr, size);
        cairo_text_extents(cr, text.c_str(), &extents);
    }
    cairo_move_to(cr, centreX - extents.x_advance / 2, baseline);
    cairo_show_text(cr, text.c_str());
}

}  // namespace

std::size_t ContactSheet::FaultCount() const {
    std::size_t count = 0;
    for (const SheetSprite& sprite : sprites) count += sprite.faults.size();
    return count;
}

ContactSheet ContactSheet::Draw(const std::filesystem::path& contentDir, Platform::ArtFonts& fonts,
                                const ContactSheetOptions& options) {
    Platform::AssetCatalogue catalogue;
    catalogue.AddFromContent(contentDir);
    std::vector<const Platform::AssetEntry*> entries;
    for (const Platform::AssetEntry& entry : catalogue.Entries()) {
        const bool wanted = std::any_of(
            options.prefixes.begin(), options.prefixes.end(),
            [&entry](const std::string& prefix) { return entry.Address.starts_with(prefix); });
        if (entry.Type == "Sprite" && wanted) entries.push_back(&entry);
    }
    std::sort(entries.begin(), entries.end(),
              [](const auto* a, const auto* b) { return NaturalLess(a->Address, b->Address); });

    const int columns = std::max(1, options.columns);
    const int cellWidth = options.cell + kGap * 2, cellHeight = options.cell + kGap * 2 + kLabel;
    const int rows = std::max<int>(1, (static_cast<int>(entries.size()) + columns - 1) / columns);
    const int width = kMargin * 2 + columns * cellWidth;
    const int height = kMargin * 2 + rows * cellHeight;
    cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height);
    cairo_t* cr = cairo_create(surface);
    SetColor(cr, 0x23272E);
    cairo_paint(cr);
    cairo_font_face_t* face = fonts.TextFace(false);

    ContactSheet sheet;
    for (std::size_t i = 0; i < entries.size(); ++i) {
        Drawn drawn = DrawSprite(*entries[i], contentDir, fonts);
        const double x = kMargin + static_cast<int>(i % columns) * cellWidth;
        const double y = kMargin + static_cast<int>(i / columns) * cellHeight;
        SetColor(cr, drawn.sprite.faults.empty() ? 0x343A43 : 0x8A1C1C);
        cairo_rectangle(cr, x + 2, y + 2, cellWidth - 4, cellHeight - 4);
        cairo_fill(cr);
        if (!drawn.image.Empty()) {
            const double scale =
                std::min({1.0, static_cast<double>(options.cell) / drawn.image.Width(),
                          static_cast<double>(options.cell) / drawn.image.Height()});
            cairo_surface_t* picture = Platform::CairoFromImage(drawn.image);
            cairo_save(cr);
            cairo_translate(cr, x + cellWidth / 2.0 - drawn.image.Width() * scale / 2,
                            y + kGap + options.cell / 2.0 - drawn.image.Height() * scale / 2);
            cairo_scale(cr, scale, scale);
            cairo_set_source_surface(cr, picture, 0, 0);
            cairo_pattern_set_filter(cairo_get_source(cr), CAIRO_FILTER_GOOD);
            cairo_paint(cr);
            cairo_restore(cr);
            cairo_surface_destroy(picture);
        }
        // The address without the "art/" every sprite shares.
        const std::string& address = drawn.sprite.address;
        const std::string label = address.starts_with("art/") ? address.substr(4) : address;
        SetColor(cr, drawn.sprite.faults.empty() ? 0xD8DEE8 : 0xFFD0D0);
        DrawLabel(cr, face, label, x + cellWidth / 2.0, y + cellHeight - kGap - 2, cellWidth - 8);
        sheet.sprites.push_back(std::move(drawn.sprite));
    }
    cairo_destroy(cr);
    cairo_surface_flush(surface);
    sheet.picture = Platform::ImageFromCairo(surface);
    cairo_surface_destroy(surface);
    return sheet;
}

}  // namespace ArtSheet
