#include "platform/render/ArtFonts.h"

#include <cairo-ft.h>
#include <fontconfig/fontconfig.h>
#include <ft2build.h>
#include FT_FREETYPE_H
#include <fmt/format.h>
#include <hb.h>

#include <algorithm>
#include <cmath>
#include <system_error>

#include "platform/log/Log.h"

namespace Platform {

namespace {

const std::string kTag = LogTag("ArtFonts");

}  // namespace

// FreeType decodes the pictures; HarfBuzz shapes sequences (joined emoji are ligatures of
// the font) from the same file.
struct ArtFonts::EmojiFont {
    FT_Library library = nullptr;
    FT_Face face = nullptr;
    hb_font_t* shaper = nullptr;

    ~EmojiFont() {
        if (shaper != nullptr) hb_font_destroy(shaper);
        if (face != nullptr) FT_Done_Face(face);
        if (library != nullptr) FT_Done_FreeType(library);
    }
};

namespace {

std::string FileIdentity(const std::filesystem::path& file) {
    std::error_code error;
    const auto size = std::filesystem::file_size(file, error);
    if (error) return file.string() + ":none;";
    const auto time = std::filesystem::last_write_time(file, error).time_since_epoch().count();
    return fmt::format("{}:{}:{};", file.string(), size, error ? 0 : time);
}

}  // namespace

ArtFonts::ArtFonts(ArtSettings settings)
    : settings_(std::move(settings)),
      identity_(FileIdentity(settings_.textFont) + FileIdentity(settings_.boldFont) +
                FileIdentity(settings_.emojiFont)) {}

ArtFonts::~ArtFonts() {
    if (bold_ != nullptr && bold_ != regular_) cairo_font_face_destroy(bold_);
    if (regular_ != nullptr) cairo_font_face_destroy(regular_);
}

cairo_font_face_t* ArtFonts::OpenTextFace(const std::filesystem::path& file) {
    std::error_code error;
    if (!std::filesystem::is_regular_file(file, error)) return nullptr;
    // A pattern naming the file alone: cairo opens it without resolving the configuration.
    FcPattern* pattern = FcPatternCreate();
    FcPatternAddString(pattern, FC_FILE, reinterpret_cast<const FcChar8*>(file.c_str()));
    FcPatternAddInteger(pattern, FC_INDEX, 0);
    cairo_font_face_t* face = cairo_ft_font_face_create_for_pattern(pattern);
    FcPatternDestroy(pattern);
    if (cairo_font_face_status(face) != CAIRO_STATUS_SUCCESS) {
        cairo_font_face_destroy(face);
        return nullptr;
    }
    return face;
}

cairo_font_face_t* ArtFonts::TextFace(bool bold) {
    std::lock_guard lock(mutex_);
    if (!textOpened_) {
        textOpened_ = true;
        regular_ = OpenTextFace(settings_.textFont);
        if (regular_ == nullptr) {
            Log::Warning(kTag + "No text font at " + settings_.textFont.string() +
                         ": text layers are left out");
        } else {
            bold_ = OpenTextFace(settings_.boldFont);
            if (bold_ == nullptr) bold_ = regular_;
        }
    }
    return bold ? bold_ : regular_;
}

bool ArtFonts::OpenEmojiFont() {
    if (emojiOpened_) return emoji_ != nullptr;
    emojiOpened_ = true;
    auto font = std::make_unique<EmojiFont>();
    const std::string path = settings_.emojiFont.string();
    bool opened = FT_Init_FreeType(&font->library) == 0 &&
                  FT_New_Face(font->library, path.c_str(), 0, &font->face) == 0;
    if (opened && font->face->num_fixed_sizes > 0) {
        // A bitmap font: the largest strike gives the sharpest pictures.
        int best = 0;
        for (int i = 1; i < font->face->num_fixed_sizes; ++i) {
            if (font->face->available_sizes[i].y_ppem > font->face->available_sizes[best].y_ppem)
                best = i;
        }
        opened = FT_Select_Size(font->face, best) == 0;
    } else if (opened) {
        opened = FT_Set_Pixel_Sizes(font->face, 0, 128) == 0;
    }
    if (opened) {
        hb_blob_t* blob = hb_blob_create_from_file_or_fail(path.c_str());
        if (blob != nullptr) {
            hb_face_t* face = hb_face_create(blob, 0);
            font->shaper = hb_font_create(face);
            hb_face_destroy(face);
            hb_blob_destroy(blob);
        }
        opened = font->shaper != nullptr;
    }
    if (!opened) {
        Log::Warning(kTag + "No emoji font at " + path + ": emoji layers are left out");
        return false;
    }
    emoji_ = std::move(font);
    return true;
}

EmojiLookup ArtFonts::LoadEmoji(const std::string& sequence) {
    EmojiLookup lookup;
    hb_buffer_t* buffer = hb_buffer_create();
    hb_buffer_add_utf8(buffer, sequence.data(), static_cast<int>(sequence.size()), 0, -1);
    hb_buffer_guess_segment_properties(buffer);
    hb_shape(emoji_->shaper, buffer, nullptr, 0);
    unsigned count = 0;
    const hb_glyph_info_t* glyphs = hb_buffer_get_glyph_infos(buffer, &count);
    const unsigned glyph = count == 1 ? glyphs[0].codepoint : 0;
    hb_buffer_destroy(buffer);
    if (glyph == 0) {
        lookup.error = "'" + sequence + "' is not one picture of the emoji font (" +
                       std::to_string(count) + " glyphs)";
        return lookup;
    }
    FT_Face face = emoji_->face;
    if (FT_Load_Glyph(face, glyph, FT_LOAD_COLOR | FT_LOAD_RENDER) != 0 ||
        face->glyph->bitmap.pixel_mode != FT_PIXEL_MODE_BGRA || face->glyph->bitmap.width == 0) {
        lookup.error = "the emoji font has no colour picture for '" + sequence + "'";
        return lookup;
    }
    const FT_Bitmap& bitmap = face->glyph->bitmap;
    auto picture = std::make_shared<EmojiPicture>();
    picture->width = static_cast<int>(bitmap.width);
    picture->height = static_cast<int>(bitmap.rows);
    picture->pixels.resize(static_cast<std::size_t>(picture->width) * picture->height);
    // FreeType's BGRA bytes are premultiplied, as cairo's ARGB32 words are.
    for (int y = 0; y < picture->height; ++y) {
        const unsigned char* row = bitmap.buffer + static_cast<std::ptrdiff_t>(y) * bitmap.pitch;
        for (int x = 0; x < picture->width; ++x) {
            const unsigned char* p = row + x * 4;
            picture->pixels[static_cast<std::size_t>(y) * picture->width + x] =
                std::uint32_t{p[3]} << 24 | std::uint32_t{p[2]} << 16 | std::uint32_t{p[1]} << 8 |
                p[0];
        }
    }
    lookup.picture = std::move(picture);
    return lookup;
}

void ArtFonts::ReleaseEmoji() {
    std::lock_guard lock(mutex_);
    pictures_.clear();
    sized_.clear();
    if (emoji_ == nullptr) return;
    emoji_.reset();
    emojiOpened_ = false;
}

std::size_t ArtFonts::PictureCount() {
    std::lock_guard lock(mutex_);
    return pictures_.size() + sized_.size();
}

EmojiLookup ArtFonts::Emoji(const std::string& sequence, int height) {
    std::lock_guard lock(mutex_);
    if (!OpenEmojiFont()) {
        EmojiLookup missing;
        missing.fontMissing = true;
        missing.error = "no emoji font";
        return missing;
    }
    auto found = pictures_.find(sequence);
    if (found == pictures_.end()) found = pictures_.emplace(sequence, LoadEmoji(sequence)).first;
    EmojiLookup lookup = found->second;
    if (!lookup.picture || height <= 0 || height >= lookup.picture->height) return lookup;
    std::shared_ptr<const EmojiPicture>& sized = sized_[sequence + '\x1F' + std::to_string(height)];
    if (!sized) {
        const EmojiPicture& whole = *lookup.picture;
        const int width =
            std::max(1, static_cast<int>(
                            std::lround(static_cast<double>(whole.width) * height / whole.height)));
        sized = std::make_shared<const EmojiPicture>(whole.Shrunk(width, height));
    }
    lookup.picture = sized;
    return lookup;
}

}  // namespace Platform
